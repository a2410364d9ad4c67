# The word lists, assembled from the installed spelling and speech packages into the data folder.

set(MINDNOOK_SPELLING_DIR /usr/share/dict/scowl CACHE PATH "The graded spelling lists")
set(MINDNOOK_SPEECH_DIR /usr/share/pocketsphinx/model/en-us
    CACHE PATH "The pronouncing dictionary and the language model")

file(GLOB dictionary_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/dictionaries/*.cpp)
add_executable(make_dictionaries ${dictionary_sources})
target_include_directories(make_dictionaries PRIVATE ${PROJECT_SOURCE_DIR}/tools)
# Every build waits for this tool to run, so it is optimised even in a debug build.
target_compile_options(make_dictionaries PRIVATE -O1)

set(not_posed ${PROJECT_SOURCE_DIR}/tools/dictionaries/not_posed.txt)
set(dictionaries_dir ${PROJECT_BINARY_DIR}/data/dictionaries)
set(dictionaries general common proper_nouns one_syllable two_syllables three_syllables
                 five_syllables compounds screened pronunciations nouns plurals three_syllable_nouns
                 three_syllable_verbs three_syllable_adjectives three_syllable_adverbs)
list(TRANSFORM dictionaries REPLACE "(.+)" "${dictionaries_dir}/\\1.txt")

add_custom_command(
  OUTPUT ${dictionaries}
  COMMAND make_dictionaries ${MINDNOOK_SPELLING_DIR} ${MINDNOOK_SPEECH_DIR} ${not_posed}
          ${dictionaries_dir}
  DEPENDS make_dictionaries ${not_posed}
  COMMENT "Assembling the word lists"
  VERBATIM)
add_custom_target(dictionaries DEPENDS ${dictionaries})
add_dependencies(data dictionaries)
