# The live feed's readers of what a client sends: the request head and the WebSocket frames.
set(feed_dir ${PROJECT_SOURCE_DIR}/feed)
hooptally_fuzz(fuzz_httphead SOURCES fuzz_httphead.cpp ${feed_dir}/httphead.cpp LIBS Qt6::Core)
hooptally_fuzz(fuzz_websocketframe SOURCES fuzz_websocketframe.cpp ${feed_dir}/websocketframe.cpp LIBS Qt6::Core)
foreach(target fuzz_httphead fuzz_websocketframe)
  target_include_directories(${target} PRIVATE ${feed_dir})
endforeach()
# Heads to start from: a page, the feed's WebSocket upgrade, a request with a body.
set(seeds ${CMAKE_CURRENT_BINARY_DIR}/corpus/fuzz_httphead)
file(WRITE ${seeds}/page "GET /overlay HTTP/1.1\r\nHost: 127.0.0.1:8686\r\nAccept: text/html\r\n\r\n")
file(WRITE ${seeds}/upgrade "GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
file(WRITE ${seeds}/body "POST /state.json HTTP/1.0\r\nContent-Length: 3\r\nX-Empty:\r\n\r\nabc")
