# Writes the built-in mazes' text into a C++ source, so that the maze tool
# plays them by number wherever it is installed:
#   cmake -DMAZE_TEXTS=<01.txt|02.txt|...> -DOUT=<file.cpp> -P embed_mazes.cmake
set(body "// Made by embed_mazes.cmake from assets/mazes at build time.\n")
string(APPEND body "#include \"built_in_mazes.h\"\n\n")
string(APPEND body "const char* const kBuiltInMazeTexts[kBuiltInMazeCount] = {\n")
string(REPLACE "|" ";" texts "${MAZE_TEXTS}")
foreach(source ${texts})
  file(READ ${source} text)
  if(text MATCHES "\\)maze\"")
    message(FATAL_ERROR "${source} holds the text's closing mark )maze\"")
  endif()
  string(APPEND body "  R\"maze(${text})maze\",\n")
endforeach()
string(APPEND body "};\n")
file(WRITE ${OUT}.part "${body}")
file(RENAME ${OUT}.part ${OUT})
