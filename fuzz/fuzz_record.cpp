// Any bytes as a record of every layout: every field reads (a length byte beyond the capacity
// reads as the capacity), and what is read stores back into the same field unchanged.
#include "common/core/Layouts.h"
#include "common/core/Record.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RecordLayout *layouts[] = {
        &Layouts::customer(), &Layouts::supplier(),  &Layouts::warehouse(), &Layouts::document(),
        &Layouts::ddt(),      &Layouts::workSheet(), &Layouts::contract(),  &Layouts::schedule()};
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const RecordLayout *l : layouts) {
        Record rec(*l, bytes);
        if (rec.bytes().size() != l->size())
            std::abort();
        for (int f = 0; f < l->fieldCount(); ++f) {
            for (int e = 1; e <= l->fields().at(f).count; ++e) {
                const QString text = rec.text(f, e);
                if (text.size() > l->capacity(f))
                    std::abort();
                Record again(*l);
                again.setText(f, text, e);
                if (again.text(f, e) != text)
                    std::abort();
                rec.flag(f, e);
            }
        }
    }
    return 0;
}
