# Every deliverable is one source file named after its target. The build links the
# big-stack object into each, so the source itself stays the single file a judge compiles.
set_property(GLOBAL PROPERTY CONTEST_PROGRAMS "")

# A contestant solution: the standard library only.
function(contest_solution name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE big_stack)
  set_property(GLOBAL APPEND PROPERTY CONTEST_PROGRAMS ${name})
endfunction()

# A generator or the interactor: built against testlib.h from TESTLIB_DIR.
function(contest_testlib_program name)
  contest_solution(${name})
  target_include_directories(${name} PRIVATE "${TESTLIB_DIR}")
endfunction()
