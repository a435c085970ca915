# A Debian package of what cmake --install puts under /usr:
#     cpack -G DEB --config build/CPackConfig.cmake
# Its dependencies on shared libraries come from dpkg-shlibdeps (dpkg-dev);
# the Qt plugins the program loads at run time are listed by hand.

set(TAVLO_HOMEPAGE_URL "https://quorvane.example/tavlo" CACHE STRING
    "Web page of Tavlo!, also the base of the screenshots' addresses in the metainfo")
set(TAVLO_MAINTAINER "Quorvane <tavlo@quorvane.example>" CACHE STRING
    "Maintainer of the Debian package: name and address")

set(CPACK_PACKAGE_NAME tavlo)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVLO_MAINTAINER})
# The first line of the description; CPACK_DEBIAN_PACKAGE_DESCRIPTION follows it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "darts trainer for a real dartboard")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVLO_MAINTAINER})
# Not "games": Debian keeps those in /usr/games, and Tavlo! is a trainer that
# lives in /usr/bin like the rest of the desktop's programs.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAVLO_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tavlo! trains you at a real dartboard. Throw your darts, mark on the picture
of the board where each one landed, and confirm: Tavlo! scores every dart
from its exact position and records it with its distance from the point
aimed at. Play Cricket, 301 or 501 against the computer, a friend or another
copy of Tavlo! over the network, practise on chosen targets, and review every
dart you have recorded.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so invisible to dpkg-shlibdeps: the SQLite driver of the
# statistics database and the window system's platform plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
# Qt Multimedia plays the sounds through GStreamer; without these it is silent.
# The caller's voice is a Qt TextToSpeech plugin: flite speaks within the
# program with no service running, speech-dispatcher's plugin reaches the
# desktop's own voices. Without either the caller is off and the Options say
# so, and everything else works: recommended, so that an ordinary install
# talks, but not required. The speech-dispatcher service itself is only
# suggested, for whoever chooses that engine.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-speech-flite-plugin, qt6-speech-speechd-plugin")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
