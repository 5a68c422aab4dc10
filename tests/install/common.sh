# Shared by the install checks: sourced, not run.

fail() {
  echo "FAILED: $*"
  exit 1
}

# Skips the check (exit 77, which ctest counts as skipped) when one of the tools is missing.
need_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed (scripts/install-deps.sh installs it): skipped"
      exit 77
    fi
  done
}
