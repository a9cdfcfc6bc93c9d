# Checks a link graph written by LinkGraph.cmake against LayerRules.cmake: every link must be
# one the layers allow, and no chain of links may lead back to where it started.
# Usage: cmake -DLINKS=link-graph.txt -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ReadLinkGraph.cmake)

mahjong_read_link_graph(${LINKS})

set(problems "")
foreach(target IN LISTS graph_targets)
    mahjong_layer_of(${graph_folder_${target}} layer)  # stops on a folder without a layer
endforeach()
foreach(target IN LISTS graph_targets)
    foreach(dependency IN LISTS graph_links_${target})
        mahjong_link_allowed(${graph_folder_${target}} ${graph_folder_${dependency}} allowed)
        if(NOT allowed)
            string(APPEND problems "forbidden link: ${target} (${graph_folder_${target}}) -> "
                                   "${dependency} (${graph_folder_${dependency}})\n")
        endif()
    endforeach()
endforeach()

# Depth-first search; a link back to a target still on the path closes a cycle.
function(mahjong_visit target path)
    set_property(GLOBAL PROPERTY visit_${target} open)
    foreach(dependency IN LISTS graph_links_${target})
        get_property(state GLOBAL PROPERTY visit_${dependency})
        if(state STREQUAL "open")
            list(FIND path ${dependency} start)
            list(SUBLIST path ${start} -1 loop)
            list(APPEND loop ${dependency})
            list(JOIN loop " -> " loop_text)
            set_property(GLOBAL APPEND_STRING PROPERTY cycles "link cycle: ${loop_text}\n")
        elseif(NOT state)
            set(longer ${path})
            list(APPEND longer ${dependency})
            mahjong_visit(${dependency} "${longer}")
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY visit_${target} done)
endfunction()

foreach(target IN LISTS graph_targets)
    get_property(state GLOBAL PROPERTY visit_${target})
    if(NOT state)
        mahjong_visit(${target} ${target})
    endif()
endforeach()
get_property(cycles GLOBAL PROPERTY cycles)
string(APPEND problems "${cycles}")

if(problems)
    message(NOTICE "${problems}")  # one line each, unwrapped
    message(FATAL_ERROR "The link graph breaks the layer rules of cmake/LayerRules.cmake")
endif()
list(LENGTH graph_targets count)
message(STATUS "Layer rules hold for the links of ${count} targets")
