#include "app/ekranlar/takvim/ayarlar/takvim_ayar_paleti.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <utility>

namespace tarvix {

void TakvimAyarBolumuIstegi::iste(const QString &bolum) {
    bolum_ = bolum;
    Q_EMIT istendi();
}

std::optional<QString> TakvimAyarBolumuIstegi::al() {
    return std::exchange(bolum_, std::nullopt);
}

QList<PaletSatiri> tkAyarPaletSatirlari(const QString &q) {
    const QString aranan = crKucuk(q.trimmed());
    QList<PaletSatiri> satirlar;
    if (aranan.isEmpty())
        return satirlar;
    const QList<TkAyarBolumu> &bolumler = tkAyarBolumleri();
    for (qsizetype i = 0; i < bolumler.size(); ++i) {
        const TkAyarBolumu &b = bolumler.at(i);
        QString metin = b.kisaBaslik + u' ' + b.baslik;
        for (const QString &k : b.anahtarlar)
            metin += u' ' + tkAyarAlanAdi(k);
        if (crKucuk(metin).contains(aranan))
            satirlar.append(
                {.baslik = b.baslik, .altBaslik = QStringLiteral("Takvim Ayarları"), .id = i + 1});
    }
    return satirlar;
}

namespace {

QCoro::Task<QList<PaletSatiri>> ara(Kapsayici &, QString q) {
    co_return tkAyarPaletSatirlari(q);
}

} // namespace

PaletKaynagi tkAyarPaletKaynagi() {
    return {.grup = QStringLiteral("TAKVİM AYARLARI"),
            .enFazla = 7,
            .ara = ara,
            .ac = [](Kapsayici &oturum, QWidget *, qint64 id) {
                const QList<TkAyarBolumu> &bolumler = tkAyarBolumleri();
                if (id < 1 || id > bolumler.size())
                    return;
                oturum.al<TakvimAyarBolumuIstegi>().iste(bolumler.at(id - 1).anahtar);
                ekranaGit(oturum, QStringLiteral("/takvim/ayarlar"));
            }};
}

} // namespace tarvix
