# The simulator reads and writes the real file system under Node, so it takes the native one's
# command line unchanged.
target_link_options(bride-sim PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
