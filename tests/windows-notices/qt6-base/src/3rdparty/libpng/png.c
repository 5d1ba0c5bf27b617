// png
