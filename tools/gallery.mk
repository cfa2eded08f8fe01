# Contact sheet of every generated picture: build/gallery.png; the leg mehndi stage's: build/gallery_leg.png
gallery: configure ## build/gallery.png, a contact sheet of every generated picture, and build/gallery_leg.png
	@ninja -C $(BUILD) -j $(JOBS) gallery
	@echo "wrote $(BUILD)/gallery.png and $(BUILD)/gallery_leg.png"
.PHONY: gallery

# Mock-ups of the makeup and spa stages from the generated pictures: build/makeup_mockup.png and
# build/spa_mockup.png
mockups: configure ## build/makeup_mockup.png and build/spa_mockup.png, the stages drawn from their pictures
	@ninja -C $(BUILD) -j $(JOBS) mockups
.PHONY: mockups
