# Writes the package's Debian changelog from the releases of the AppStream
# file, newest first, so the release notes are kept in one place:
#
#   cmake -DMETAINFO=FILE -DPACKAGE=NAME -DVERSION=X.Y -DMAINTAINER="Name <mail>"
#         -DOUTPUT=FILE -P DebianChangelog.cmake
#
# Each <release version date> is one entry and each paragraph or list item of
# its description one line of it ("Release X.Y." without a description). The
# newest release must be VERSION: a package whose changelog names another
# version than its own is refused before it is built. Entries carry no clock
# time, only the release's day, so the file is the same on every build.
cmake_minimum_required(VERSION 3.25)

file(READ ${METAINFO} metainfo)
# A semicolon or a bracket in a note would cut CMake's lists: they stand
# aside as control characters until the file is written.
string(ASCII 3 semicolon)
string(ASCII 4 open_bracket)
string(ASCII 5 close_bracket)
string(REPLACE ";" "${semicolon}" metainfo "${metainfo}")
string(REPLACE "[" "${open_bracket}" metainfo "${metainfo}")
string(REPLACE "]" "${close_bracket}" metainfo "${metainfo}")
string(ASCII 1 end)
string(ASCII 2 note_end)
string(REPLACE "</release>" "${end}" metainfo "${metainfo}")
string(REGEX MATCHALL "<release [^>]*(/>|>[^${end}]*${end})" releases "${metainfo}")
if(NOT releases)
  message(FATAL_ERROR "${METAINFO} names no release")
endif()

# A day as the changelog's trailer wants it: "Mon, 16 Dec 2024 00:00:00 +0000".
# The weekday by Sakamoto's rule (0 is Sunday).
function(changelog_day iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "a release date is not YYYY-MM-DD: ${iso}")
  endif()
  set(day ${CMAKE_MATCH_3})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR date "${CMAKE_MATCH_3}")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${date}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# One note as a changelog item: "  * " and the words wrapped at 78 columns.
function(changelog_item text out)
  string(REGEX REPLACE "<[^>]*>" "" text "${text}")
  # The XML entities, their semicolon standing aside as all others do.
  string(REPLACE "&lt${semicolon}" "<" text "${text}")
  string(REPLACE "&gt${semicolon}" ">" text "${text}")
  string(REPLACE "&quot${semicolon}" "\"" text "${text}")
  string(REPLACE "&apos${semicolon}" "'" text "${text}")
  string(REPLACE "&amp${semicolon}" "&" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" words "${text}")
  set(item "")
  set(line "  *")
  foreach(word ${words})
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 78 AND NOT line STREQUAL "  *")
      string(APPEND item "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  set(${out} "${item}${line}\n" PARENT_SCOPE)
endfunction()

set(changelog "")
foreach(release ${releases})
  if(NOT release MATCHES "version=\"([^\"]+)\"")
    message(FATAL_ERROR "a release without a version in ${METAINFO}: ${release}")
  endif()
  set(version ${CMAKE_MATCH_1})
  if(NOT release MATCHES "date=\"([^\"]+)\"")
    message(FATAL_ERROR "release ${version} has no date in ${METAINFO}")
  endif()
  changelog_day(${CMAKE_MATCH_1} day)
  if(NOT changelog)
    if(NOT version STREQUAL VERSION)
      message(FATAL_ERROR "the newest release in ${METAINFO} is ${version}, the program is "
                          "${VERSION}: add its <release> first")
    endif()
  else()
    string(APPEND changelog "\n")
  endif()
  string(APPEND changelog "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
  string(REGEX REPLACE "</(p|li)>" "${note_end}" body "${release}")
  string(REGEX MATCHALL "<(p|li)>[^${note_end}]*" notes "${body}")
  if(NOT notes)
    set(notes "Release ${version}.")
  endif()
  foreach(note ${notes})
    changelog_item("${note}" item)
    string(APPEND changelog "${item}")
  endforeach()
  string(APPEND changelog "\n -- ${MAINTAINER}  ${day}\n")
endforeach()
string(REPLACE "${semicolon}" ";" changelog "${changelog}")
string(REPLACE "${open_bracket}" "[" changelog "${changelog}")
string(REPLACE "${close_bracket}" "]" changelog "${changelog}")
file(WRITE ${OUTPUT} "${changelog}")
