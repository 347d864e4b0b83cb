#include "app/ekranlar/depo/urun_karti_penceresi.h"

#include "app/ekranlar/depo/kart/urun_karti_govdesi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace tarvix {

namespace {

const QString kIsaretAdi = QStringLiteral("depoOturumu");

// A child of the shell that names the session its widgets work in; it goes with the shell, before
// the session's container.
class OturumIsareti : public QObject {
public:
    OturumIsareti(Kapsayici &oturum, QObject *kabuk) : QObject(kabuk), oturum_(&oturum) {
        setObjectName(kIsaretAdi);
    }
    Kapsayici *oturum() const { return oturum_; }

private:
    QPointer<Kapsayici> oturum_;
};

Kapsayici *oturumBul(QWidget *baglam) {
    if (!baglam)
        return nullptr;
    for (QObject *o = baglam; o; o = o->parent())
        if (auto *i = dynamic_cast<OturumIsareti *>(
                o->findChild<QObject *>(kIsaretAdi, Qt::FindDirectChildrenOnly)))
            return i->oturum();
    // A dialog lies over the window beside the shell, not inside it.
    if (auto *i = dynamic_cast<OturumIsareti *>(baglam->window()->findChild<QObject *>(kIsaretAdi)))
        return i->oturum();
    return nullptr;
}

} // namespace

void urunKartiOturumunuBagla(QObject *kabuk, Kapsayici &oturum) {
    new OturumIsareti(oturum, kabuk);
}

QCoro::Task<bool> urunKartiPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 kartId) {
    auto *kutu = new UrunKartiGovdesi(oturum, kartId);
    DpxDiyalogAyari ayar;
    // Esc closes with the changed flag (the box hears it); a click outside closes with nothing.
    ayar.escKapatir = false;
    ayar.kenarBoslugu = 20;
    // Settings typed into the edit tab hold the card: an outside click asks first.
    QPointer<UrunKartiGovdesi> k(kutu);
    ayar.kapatmaIzni = [k] {
        return !k || k->kapatilabilir();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu, std::move(ayar));
    co_return sonuc.isValid() && sonuc.toBool();
}

QCoro::Task<bool> urunKartiPenceresi(QWidget *baglam, qint64 kartId) {
    Kapsayici *oturum = oturumBul(baglam);
    if (!oturum) {
        DpxBildirimAyari ayar;
        ayar.hata = true;
        dpxBildirim(baglam, QStringLiteral("Ürün kartı açılamadı."), ayar);
        co_return false;
    }
    co_return co_await urunKartiPenceresi(baglam, *oturum, kartId);
}

} // namespace tarvix
