# A new user's first start of the built program on a virtual X display: the window comes up, a second
# start is refused, closing ends the process cleanly. The script starts the virtual display itself and
# fails naming the package of any program it needs that is missing (xvfb-run, xdotool, ImageMagick).
add_test(NAME vorna_first_run
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/first_run.sh $<TARGET_FILE:vorna> ${CMAKE_BINARY_DIR}/artefacts)
set_tests_properties(vorna_first_run PROPERTIES TIMEOUT 120)
