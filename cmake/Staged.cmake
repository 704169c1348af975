# Staged code: sources that build and are tested but stay out of the shipped
# libSKEngine.so until every neighbour they call is real (a library with an
# undefined symbol would not load on a device). They go into skengine_staged,
# which the test programs link together with recording doubles of the missing
# neighbours (in tests/ only).
#
# The hunt and what it drives (hunt/, weapons/, hud/, monsters/) is staged as
# a whole; a file that already stands on real neighbours ships by being named
# in SK_SHIPPED_PATTERNS. When the last neighbour becomes real, the folder
# leaves SK_STAGED_FOLDERS and the doubles are deleted in the same change.
# Every neighbour of the hunt is real now: nothing is staged.
set(SK_STAGED_FOLDERS)

# Regular expressions over paths from the top of the tree. The application
# object stands on the framework, the game data and the boot logo alone; the
# co-op manager's peer map and its match messages (stage, ready states,
# player list) on the framework and the roster, for the match screens.
set(SK_SHIPPED_PATTERNS "^hunt/ApplicationSkarnhold\\.cpp$" "^hunt/SKNetworkManager\\.cpp$"
                        "^hunt/SKNetworkManagerMatch\\.cpp$")

function(sk_is_staged out_var relative_path)
  set(staged FALSE)
  foreach(folder IN LISTS SK_STAGED_FOLDERS)
    if(relative_path MATCHES "^${folder}/")
      set(staged TRUE)
    endif()
  endforeach()
  if(staged)
    foreach(pattern IN LISTS SK_SHIPPED_PATTERNS)
      if(relative_path MATCHES "${pattern}")
        set(staged FALSE)
      endif()
    endforeach()
  endif()
  set(${out_var} ${staged} PARENT_SCOPE)
endfunction()
