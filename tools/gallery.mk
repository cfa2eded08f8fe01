# Contact sheet of every generated picture: build/gallery.png
gallery: configure ## build/gallery.png, a contact sheet of every generated picture, and build/bride_life.png
	@ninja -C $(BUILD) -j $(JOBS) gallery
	@echo "wrote $(BUILD)/gallery.png and $(BUILD)/bride_life.png"
.PHONY: gallery

# Mock-ups of the makeup and spa stages from the generated pictures: build/makeup_mockup.png and
# build/spa_mockup.png
mockups: configure ## build/makeup_mockup.png and build/spa_mockup.png, the stages drawn from their pictures
	@ninja -C $(BUILD) -j $(JOBS) mockups
.PHONY: mockups
