# Sourced by the build scripts. When ccache is installed, every compile goes
# through it, set up so a fresh clone in another folder hits the cache of an
# earlier build: paths under the clone's root are hashed relative to it and
# the working directory is not hashed. BREVISTO_CCACHE=0 turns it off.
# Expects $root (the clone's root).
if [ "${BREVISTO_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=true
  # Precompiled headers are only reused when their time stamps and macros
  # are not part of the hash.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  # The three builds of a CI run (the README's, the sanitizer and fuzz build)
  # fit in this with room for a second commit's.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"
  # Qt's test library gives every file of a program that links it the
  # program's source and build folders as defines; they only serve
  # QFINDTESTDATA and QTEST_MAIN, which no test here uses, so they stay out
  # of the hash and a clone elsewhere reuses those files' compiles.
  export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:--DQT_TESTCASE_SOURCEDIR=* -DQT_TESTCASE_BUILDDIR=*}"
  # On a miss ccache reads the include list from the compiler's own
  # dependency file (-MD, which the build passes) instead of running the
  # preprocessor first: that first pass was a fifth of each missed compile.
  export CCACHE_DEPEND="${CCACHE_DEPEND:-true}"
  export CMAKE_C_COMPILER_LAUNCHER=ccache
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
