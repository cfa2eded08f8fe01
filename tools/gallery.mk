# Contact sheets: build/gallery.png of every generated picture, and one sheet a subject beside it
# (build/gallery_*.png: the dress-up bride, the leg mehndi stage; build/looks_*.png: the looks on the bride;
# build/bride_life.png: the stage brides at rest, mid-blink and beaming)
gallery: configure ## build/gallery.png, every generated picture, and the sheets gallery_*.png, looks_*.png, bride_life.png
	@ninja -C $(BUILD) -j $(JOBS) gallery look_sheets
	@echo "wrote" $(BUILD)/gallery*.png $(BUILD)/looks_*.png $(BUILD)/bride_life.png
.PHONY: gallery

# Mock-ups of the makeup and spa stages from the generated pictures: build/makeup_mockup.png and
# build/spa_mockup.png
mockups: configure ## build/makeup_mockup.png and build/spa_mockup.png, the stages drawn from their pictures
	@ninja -C $(BUILD) -j $(JOBS) mockups
.PHONY: mockups
