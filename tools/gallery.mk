# Contact sheet of every generated picture: build/gallery.png
gallery: configure ## build/gallery.png, a contact sheet of every generated picture
	@ninja -C $(BUILD) -j $(JOBS) gallery
	@echo "wrote $(BUILD)/gallery.png"
.PHONY: gallery
