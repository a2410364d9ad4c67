# Links the typefaces of the system's font packages into the data folder, under the names that
# src/engine/graphics/fonts.cpp opens.

function(add_font name file package)
  find_file(FONT_${name} ${file} NO_DEFAULT_PATH
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES ${ARGN})
  if(NOT FONT_${name})
    message(FATAL_ERROR "The font ${file} is missing: install the package ${package}.")
  endif()
  file(CREATE_LINK ${FONT_${name}} ${DATA_DIR}/fonts/${name} SYMBOLIC)
endfunction()

file(MAKE_DIRECTORY ${DATA_DIR}/fonts)
add_font(main.ttf Quicksand-Bold.ttf fonts-quicksand truetype/quicksand)
add_font(cyrillic.otf Inter-SemiBold.otf fonts-inter opentype/inter)
add_font(symbols.ttf DejaVuSans-Bold.ttf fonts-dejavu-core truetype/dejavu)
add_font(cjk.ttf DroidSansFallbackFull.ttf fonts-droid-fallback truetype/droid)
add_font(emoji.ttf NotoColorEmoji.ttf fonts-noto-color-emoji truetype/noto)
add_font(icons.ttf MaterialIcons-Regular.ttf fonts-material-design-icons-iconfont
         truetype/material-design-icons-iconfont)
