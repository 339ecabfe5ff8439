#include "ui/TableListCell.h"

TableListCell* TableListCell::create() {
    return engine::createAndInit<TableListCell>();
}
