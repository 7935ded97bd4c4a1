# The last step of the site's build, run with cmake -P once every file of
# the site is in SITE:
#   - service-worker.js from TEMPLATE, holding the list PRECACHE (the files
#     the page needs to open offline) and a version that is a digest of
#     their contents, so any change to any of them is a new version;
#   - a .br and a .gz copy beside every file of COMPRESS, for static hosts
#     that serve the compressed copy to browsers that accept it.
# BROTLI and GZIP are the programs (GZIP gzip or pigz, which takes -11).
foreach(variable SITE TEMPLATE PRECACHE COMPRESS BROTLI GZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "finish-site.cmake needs -D${variable}=")
  endif()
endforeach()
string(REPLACE "," ";" PRECACHE "${PRECACHE}")
string(REPLACE "," ";" COMPRESS "${COMPRESS}")

set(digests "")
set(files_js "")
foreach(file ${PRECACHE})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND files_js "'${file}', ")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
string(REGEX REPLACE ", $" "" files_js "${files_js}")

file(READ ${TEMPLATE} worker)
set(empty "({ version: '', files: [] })")
string(FIND "${worker}" "${empty}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} holds no ${empty} for the list of files")
endif()
string(REPLACE "${empty}" "({ version: '${version}', files: [${files_js}] })" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")

get_filename_component(gzip_name ${GZIP} NAME)
if(gzip_name STREQUAL "pigz")
  set(gzip_level -11)
else()
  set(gzip_level -9)
endif()
foreach(file ${COMPRESS} service-worker.js)
  execute_process(COMMAND ${BROTLI} --best --force --keep ${SITE}/${file}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} ${gzip_level} --no-name --force --keep ${SITE}/${file}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "service-worker.js: version ${version}")
