# Contact sheet of every generated picture: build/gallery.png
gallery: configure
	@ninja -C $(BUILD) -j $(JOBS) gallery
	@echo "wrote $(BUILD)/gallery.png"
.PHONY: gallery
