# Contact sheets: build/gallery.png of every generated picture, and one sheet a subject beside it
# (build/gallery_*.png: the dress-up bride, the leg mehndi stage; build/looks_*.png: the looks on the bride)
gallery: configure ## build/gallery.png, every generated picture, and the sheets build/gallery_*.png, build/looks_*.png
	@ninja -C $(BUILD) -j $(JOBS) gallery look_sheets
	@echo "wrote" $(BUILD)/gallery*.png $(BUILD)/looks_*.png
.PHONY: gallery

# Mock-ups of the makeup and spa stages from the generated pictures: build/makeup_mockup.png and
# build/spa_mockup.png
mockups: configure ## build/makeup_mockup.png and build/spa_mockup.png, the stages drawn from their pictures
	@ninja -C $(BUILD) -j $(JOBS) mockups
.PHONY: mockups
