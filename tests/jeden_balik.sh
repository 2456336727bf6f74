# Sourced by the package's tests: one checkout at a time on this machine.
# The package is installed and purged on the machine itself, and a build's
# check of its build dependencies fails while another dpkg run has left
# one of them (man-db) waiting on its triggers.
exec 9>/run/lock/prvky-balicek
flock 9
