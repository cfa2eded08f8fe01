# Contact sheet of every generated picture: build/gallery.png, and the look sheets beside it
gallery: configure ## build/gallery.png, a contact sheet of every generated picture, and build/looks_*.png
	@ninja -C $(BUILD) -j $(JOBS) gallery look_sheets
	@echo "wrote $(BUILD)/gallery.png"
.PHONY: gallery

# Mock-ups of the makeup and spa stages from the generated pictures: build/makeup_mockup.png and
# build/spa_mockup.png
mockups: configure ## build/makeup_mockup.png and build/spa_mockup.png, the stages drawn from their pictures
	@ninja -C $(BUILD) -j $(JOBS) mockups
.PHONY: mockups
