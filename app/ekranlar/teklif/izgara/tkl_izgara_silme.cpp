// Deleting a line with its confirmation, and the header panel's new line; the grid's own members.
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> TeklifKalemIzgarasi::_satirSil(TeklifKalem kalem) {
    QPointer<TeklifKalemIzgarasi> ben = this;
    if (_kilitli() || !denetci_)
        co_return;
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    const QString ad = kalem.urunAdi();
    DpxOnayAyari ayar;
    ayar.metin = (ad.isEmpty() ? QStringLiteral("Bu kalem") : u'"' + ad + u'"') +
                 QStringLiteral(" belgeden kaldırılır.");
    ayar.tehlike = true;
    const bool onay =
        co_await s->onay(this, QStringLiteral("Kalem silinsin mi?"), QStringLiteral("Sil"), ayar);
    if (!ben || !onay || !ben->denetci_)
        co_return;
    const bool seciliydi = !ben->taslakSatirda_ && ben->seciliKalemId_ == kalem.id();
    int yer = 0;
    const QList<TeklifKalem> l = ben->_kalemler();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].id() == kalem.id())
            yer = i;
    const TklSutun sutun = ben->seciliSutun_;
    QPointer<TeklifEditorDenetcisi> d = ben->denetci_;
    co_await d->kalemSil(kalem.id());
    // The selection moves on only when its line went; a failed delete leaves it on the line.
    if (ben && seciliydi && ben->_satir() < 0)
        ben->_sec(std::clamp(yer, 0, int(ben->_kalemler().size())), sutun);
}

void TeklifKalemIzgarasi::yeniSatir() {
    if (_kilitli())
        return;
    _sec(int(_kalemler().size()), TklSutun::ad);
    _baslat(QString());
}

} // namespace tarvix
