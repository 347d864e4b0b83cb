#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

namespace tarvix::teams {

// A failure of a team workspace request. A refusal by the server keeps the server's message (or
// the text for its status); a transport failure (no connection, a time-out) is told by aktarim()
// and carries the transport's own message and, when an answer came with it, that answer's
// "message", so each operation can word it its own way.
class TeamsHata : public ModulHatasi {
public:
    explicit TeamsHata(ModulHatasi temel, bool aktarim = false, QString aktarimMetni = {},
                       QString yanitMesaji = {});

    static const ModulHataKurallari &kurallar();

    bool aktarim() const { return aktarim_; }
    const QString &aktarimMetni() const { return aktarimMetni_; }
    const QString &yanitMesaji() const { return yanitMesaji_; }
    // The same failure with another text (kind unknown, no status), the open outcome kept.
    TeamsHata metinle(QString mesaj) const;

private:
    bool aktarim_ = false;
    QString aktarimMetni_;
    QString yanitMesaji_;
};

} // namespace tarvix::teams
