# Fails unless the C library has LOCALE, so that runs under it are not runs under C.
execute_process(COMMAND locale -a OUTPUT_VARIABLE all RESULT_VARIABLE rc)
string(TOLOWER "${all}" all)
string(TOLOWER "${LOCALE}" want)
string(REPLACE "utf-8" "utf8" want "${want}")
if(rc OR NOT all MATCHES "(^|\n)${want}(\n|$)")
  message(FATAL_ERROR "The locale ${LOCALE} is not generated; tools/install-deps test generates it.")
endif()
