# Writes the built-in mazes' text into a C++ source, so that the maze tool
# plays them by number wherever it is installed:
#   cmake -DMAZE_DIR=<assets/mazes> -DMAZE_COUNT=26 -DOUT=<file.cpp> -P embed_mazes.cmake
set(body "// Made by embed_mazes.cmake from assets/mazes at build time.\n")
string(APPEND body "#include \"built_in_mazes.h\"\n\n")
string(APPEND body "const char* const kBuiltInMazeTexts[kBuiltInMazeCount] = {\n")
foreach(n RANGE 1 ${MAZE_COUNT})
  if(n LESS 10)
    set(n "0${n}")
  endif()
  file(READ ${MAZE_DIR}/${n}.txt text)
  if(text MATCHES "\\)maze\"")
    message(FATAL_ERROR "${n}.txt holds the text's closing mark )maze\"")
  endif()
  string(APPEND body "  R\"maze(${text})maze\",\n")
endforeach()
string(APPEND body "};\n")
file(WRITE ${OUT}.part "${body}")
file(RENAME ${OUT}.part ${OUT})
