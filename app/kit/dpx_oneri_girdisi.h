#pragma once

#include "app/kit/dpx_otomatik.h"

#include <QStringList>

namespace tarvix {

// A text field that suggests from a fixed list while still taking free text: from the first
// letter, after a short pause, up to 12 suggestions that contain what was typed (Turkish case
// folding); picking one writes it into the field.
class DpxOneriGirdisi : public DpxOtomatik<QString> {
public:
    static constexpr int kEnFazlaOneri = 12;

    DpxOneriGirdisi(QStringList oneriler, const QString &ipucu, const QString &metin = {},
                    QWidget *parent = nullptr);

    void setOneriler(QStringList oneriler) { oneriler_ = std::move(oneriler); }
    const QStringList &oneriler() const { return oneriler_; }

    // The suggestions shown for a query: those whose Turkish lower-case form contains the
    // query's, except the one already typed exactly, at most 12, in list order.
    static QStringList suz(const QStringList &oneriler, const QString &sorgu);

private:
    static Ayar ayarlar(DpxOneriGirdisi *alan, const QString &ipucu, const QString &metin);

    QStringList oneriler_;
};

} // namespace tarvix
