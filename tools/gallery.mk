# Contact sheet of every generated picture: build/gallery.png
gallery:
	cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=Release -DBRIDE_BENCH=OFF
	ninja -C build -j4 gallery
.PHONY: gallery
