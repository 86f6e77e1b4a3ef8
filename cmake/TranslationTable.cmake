# Turns a Qt Linguist catalogue (.ts) into a C++ table of its finished translations, which the
# programs look up without Qt (platform/Unit_Translation.h): the Windows build has no Qt, and
# rovek-cli needs none for its texts. Included, it gives rovek_add_translation_table; the
# build runs it as a script: cmake -DTS=rovek_model_en.ts -DOUTPUT=table.cpp -P TranslationTable.cmake
# The text is walked with string(FIND) rather than split into lists: a CMake list would
# break the texts at their semicolons and brackets.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ROVEK_TRANSLATION_TABLE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
  # Compiles the catalogue's table into the target, made again whenever the catalogue changes.
  function(rovek_add_translation_table paTarget paCatalogue)
    get_filename_component(name ${paCatalogue} NAME_WE)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    add_custom_command(OUTPUT ${table}
                       COMMAND ${CMAKE_COMMAND} -DTS=${paCatalogue} -DOUTPUT=${table} -P ${ROVEK_TRANSLATION_TABLE_SCRIPT}
                       DEPENDS ${paCatalogue} ${ROVEK_TRANSLATION_TABLE_SCRIPT}
                       COMMENT "Translation table from ${name}.ts"
                       VERBATIM)
    target_sources(${paTarget} PRIVATE ${table})
  endfunction()
  return()
endif()
cmake_minimum_required(VERSION 3.25)  # the policies of the project

# The text of an element's content, with the XML entities that lupdate writes put back.
function(rovek_xml_text paContent paResult)
  if(paContent MATCHES "<")
    message(FATAL_ERROR "${TS}: an element this table cannot hold inside a text: ${paContent}")
  endif()
  string(REPLACE "&lt;" "<" paContent "${paContent}")
  string(REPLACE "&gt;" ">" paContent "${paContent}")
  string(REPLACE "&quot;" "\"" paContent "${paContent}")
  string(REPLACE "&apos;" "'" paContent "${paContent}")
  string(REPLACE "&amp;" "&" paContent "${paContent}")  # last: "&amp;lt;" is "&lt;"
  set(${paResult} "${paContent}" PARENT_SCOPE)
endfunction()

# The text as a C++ string literal.
function(rovek_cpp_literal paText paResult)
  string(REPLACE "\\" "\\\\" paText "${paText}")
  string(REPLACE "\"" "\\\"" paText "${paText}")
  string(REPLACE "\n" "\\n" paText "${paText}")
  string(REPLACE "\t" "\\t" paText "${paText}")
  string(REPLACE "\r" "\\r" paText "${paText}")
  set(${paResult} "\"${paText}\"" PARENT_SCOPE)
endfunction()

# The content of the first element paTag in paText from paFrom on: its content, and where
# the search goes on after it; an empty paNext when there is none.
function(rovek_next_element paText paFrom paTag paContent paAttributes paNext)
  string(SUBSTRING "${paText}" ${paFrom} -1 rest)
  string(FIND "${rest}" "<${paTag}" start)
  set(${paNext} "" PARENT_SCOPE)
  if(start EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" ">" open)
  string(FIND "${rest}" "</${paTag}>" close)
  math(EXPR contentStart "${open} + 1")
  math(EXPR contentLength "${close} - ${contentStart}")
  string(SUBSTRING "${rest}" 0 ${open} attributes)
  if(attributes MATCHES "/$")  # an empty element, <translation/>
    set(contentLength 0)
    set(close ${open})
  endif()
  string(SUBSTRING "${rest}" ${contentStart} ${contentLength} content)
  string(LENGTH "</${paTag}>" closeLength)
  math(EXPR next "${paFrom} + ${start} + ${close} + ${closeLength}")
  set(${paContent} "${content}" PARENT_SCOPE)
  set(${paAttributes} "${attributes}" PARENT_SCOPE)
  set(${paNext} ${next} PARENT_SCOPE)
endfunction()

file(READ "${TS}" catalogue)
set(entries "")
set(contextFrom 0)
while(TRUE)
  rovek_next_element("${catalogue}" ${contextFrom} context context unused contextFrom)
  if(contextFrom STREQUAL "")
    break()
  endif()
  rovek_next_element("${context}" 0 name name unused unused)
  rovek_cpp_literal("${name}" name)
  set(messageFrom 0)
  while(TRUE)
    rovek_next_element("${context}" ${messageFrom} message message unused messageFrom)
    if(messageFrom STREQUAL "")
      break()
    endif()
    rovek_next_element("${message}" 0 source source unused unused)
    rovek_next_element("${message}" 0 translation translation attributes unused)
    # An unfinished or vanished one is left out, as lrelease leaves it out: the source stays.
    if(translation STREQUAL "" OR attributes MATCHES "type=")
      continue()
    endif()
    rovek_xml_text("${source}" source)
    rovek_xml_text("${translation}" translation)
    rovek_cpp_literal("${source}" source)
    rovek_cpp_literal("${translation}" translation)
    string(APPEND entries "    {${name},\n     ${source},\n     ${translation}},\n")
  endwhile()
endwhile()

get_filename_component(tsName "${TS}" NAME)
file(WRITE "${OUTPUT}.new" "// Made by the build from ${tsName} (cmake/TranslationTable.cmake); edit the catalogue.
#include \"platform/Unit_Translation.h\"

namespace {
constexpr auto kTexts = SortedTexts(std::to_array<TTranslatedText>({
${entries}}));
}  // namespace

std::span<const TTranslatedText> EnglishTexts() { return kTexts; }
")
# Rewritten only when it changes, so that a touched catalogue rebuilds nothing else.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
