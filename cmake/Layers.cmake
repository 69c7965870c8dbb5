# How a folder becomes a library.

option(ZUMIS_DRAWN_ICONS "Icons as PNG files drawn by the build, for a Qt without Qt Svg" ${WIN32})
if(ZUMIS_DRAWN_ICONS)
    include(${CMAKE_CURRENT_LIST_DIR}/DrawnIcons.cmake)
endif()

add_library(house_rules INTERFACE)
target_include_directories(house_rules INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(house_rules INTERFACE QT_NO_KEYWORDS)
if(NOT MSVC)
    target_compile_options(house_rules INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
    # The optimiser's guesses differ from compiler to compiler; they must not stop a user's installation.
    target_compile_options(house_rules INTERFACE $<$<NOT:$<CONFIG:Release>>:-Werror>)
endif()

set(CORE_HEADERS <algorithm> <functional> <map> <memory> <optional> <variant> <vector>
    <QDateTime> <QHash> <QScopeGuard> <QScopedValueRollback> <QString> <QStringList>)
set(WIDGET_HEADERS ${CORE_HEADERS} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTimeEdit>
    <QDialog> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter> <QPlainTextEdit>
    <QPointer> <QPushButton> <QSpinBox> <QTabWidget> <QTableView>)

function(zumis_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(REMOVE_ITEM sources shell/main.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC house_rules ${ARGN})
    set_target_properties(${name} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    if(name MATCHES "^(core|db|dataset|io)$")
        target_precompile_headers(${name} PRIVATE ${CORE_HEADERS})
    elseif(name MATCHES "^(sales|stock|finance)$")
        target_precompile_headers(${name} REUSE_FROM foundation)
    else()
        target_precompile_headers(${name} PRIVATE ${WIDGET_HEADERS})
    endif()
endfunction()

# Compiles the SQL, icons, report formats and settings below the given folders in, under their paths in the tree.
function(zumis_resources name)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
            ${folder}/*.sql ${folder}/*.svg ${folder}/*.qss ${folder}/*.QR2 ${folder}/*.conf)
        if(ZUMIS_DRAWN_ICONS)
            set(icons ${files})
            list(FILTER icons INCLUDE REGEX "\\.svg$")
            list(FILTER files EXCLUDE REGEX "\\.svg$")
            if(icons)
                zumis_drawn_icons(${name} ${folder}_icons ${icons})
            endif()
        endif()
        if(files)
            qt_add_resources(${name} ${folder}_files PREFIX / FILES ${files})
        endif()
    endforeach()
endfunction()
