# A new user's first start of the built program on a virtual X display: the window comes up, a second
# start is refused, closing ends the process cleanly. Needs xvfb-run, xdotool and ImageMagick.
find_program(VORNA_XVFB_RUN xvfb-run)
find_program(VORNA_XDOTOOL xdotool)
find_program(VORNA_IMPORT import)
if(VORNA_XVFB_RUN AND VORNA_XDOTOOL AND VORNA_IMPORT)
  add_test(NAME vorna_first_run
           COMMAND ${VORNA_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/first_run.sh $<TARGET_FILE:vorna>
                   ${CMAKE_BINARY_DIR}/artefacts)
  set_tests_properties(vorna_first_run PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=xcb")
else()
  message(STATUS "vorna_first_run skipped: xvfb-run, xdotool or ImageMagick missing")
endif()
