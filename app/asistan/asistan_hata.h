#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QString>

namespace tarvix {

struct ModulHataKurallari;

// The failure of a question to the assistant, read by its own table.
class AsistanHata : public ModulHatasi {
public:
    // A reply lost after the question went out: the server may have answered it.
    static inline const QString kBelirsiz =
        QStringLiteral("Yanıt ulaşmadı; soru sunucuya varmış olabilir. Aynı soruyu yeniden sorabilirsiniz.");

    explicit AsistanHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar();
};

} // namespace tarvix
