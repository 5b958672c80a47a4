// Los filtros de este grupo frente a su versión sencilla, píxel a píxel.
