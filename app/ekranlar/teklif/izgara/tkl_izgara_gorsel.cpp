// The grid's picture cells and the catalogue picker; the grid's own members, kept apart from its
// painting of the other cells and its keys.
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_gorsel.h"
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"
#include "app/ekranlar/teklif/teklif_istemci.h"

#include "app/core/tema.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// The picture box centred in its cell; painting and hit testing both use it, so what is drawn is
// what can be clicked. The +1 offsets QRect::center() rounding down: in a cell 40 wide starting at
// 0, the centre is 19 and the box starts at 19 - 15 + 1 = 5, which leaves 5 pixels on both sides.
QRect kutuAlani(const QRect &hucre) {
    return QRect(hucre.center().x() - kTklGorselKutusu / 2 + 1, hucre.center().y() - kTklGorselKutusu / 2 + 1,
                 kTklGorselKutusu, kTklGorselKutusu);
}

// The hook may be empty, in which case the message is dropped.
void bildir(const std::shared_ptr<TklYapistirmaSorulari> &s, QWidget *baglam, const QString &mesaj,
            const QString &alt, bool hata) {
    if (s->bildirim)
        s->bildirim(baglam, mesaj, alt, hata);
}

// The picker's search and pick through the editor's controller, which may be gone by then.
QCoro::Task<TeklifKatalogSonucu> katalogAramasi(QPointer<TeklifEditorDenetcisi> d, QString arama,
                                                QString kaynak) {
    // The pointer is tested when the search starts, and the controller is not touched again after
    // the wait. A vanished controller gives an empty result instead of an error.
    if (!d)
        co_return TeklifKatalogSonucu{};
    TeklifIstemci &istemci = d->istemci();
    TeklifKatalogSonucu s = co_await istemci.katalogAra(std::move(arama), std::move(kaynak));
    co_return s;
}

// False tells the picker that nothing was added, either because the controller is gone or because
// kalemEkle reported failure.
QCoro::Task<bool> katalogdanEkle(QPointer<TeklifEditorDenetcisi> d, TeklifKatalogOgesi oge) {
    if (!d)
        co_return false;
    const bool tamam = co_await d->kalemEkle(oge.taslak());
    co_return tamam;
}

} // namespace

// An empty string stands for a cancelled dialog; callers test for it instead of an optional. The
// first path is taken if several come back.
QCoro::Task<QString> tklGorselDosyasiSor(QWidget *baglam) {
    QStringList turler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                       QStringLiteral("webp")};
    const QStringList l = co_await dpxGorselDosyasiSec(baglam, false, std::move(turler));
    co_return l.isEmpty() ? QString() : l.constFirst();
}

// Opens the picker and waits until it closes. The two callbacks capture a QPointer to the
// controller and not the grid, so the picker may call them even when the grid or the controller
// has been destroyed meanwhile.
QCoro::Task<> TeklifKalemIzgarasi::katalogAc() {
    if (_kilitli() || !denetci_)
        co_return;
    QPointer<TeklifKalemIzgarasi> ben(this);
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    TklKatalogDurumu::Arama arama = [d](QString q, QString kaynak) {
        return katalogAramasi(d, std::move(q), std::move(kaynak));
    };
    TklKatalogDurumu::Secim secim = [d](TeklifKatalogOgesi oge) {
        return katalogdanEkle(d, std::move(oge));
    };
    if (s->katalog)
        co_await s->katalog(this, std::move(arama), std::move(secim));
    // The grid may have been deleted while the picker was open, so this is reached through the
    // guarded pointer only.
    if (ben)
        ben->setFocus(Qt::OtherFocusReason);
}

void TeklifKalemIzgarasi::gorselKaynagiAyarla(TklGorselKaynagi *kaynak) {
    if (gorselKaynagi_)
        disconnect(gorselKaynagi_, nullptr, this, nullptr);
    gorselKaynagi_ = kaynak;
    // A finished picture repaints the viewport, and that repaint asks the source for the address
    // again and now gets the image.
    if (kaynak)
        connect(kaynak, &TklGorselKaynagi::geldi, viewport(), qOverload<>(&QWidget::update));
    viewport()->update();
}

TklGorselKaynagi *TeklifKalemIzgarasi::gorselKaynagi() const {
    return gorselKaynagi_;
}

// Lines of type "metin" and "baslik" have no picture cell. Painting, the tooltip and hit testing
// all ask here, so they agree on which lines take a picture.
bool TeklifKalemIzgarasi::_gorselHucresiVar(const TeklifKalem &k) const {
    const QString tip = k.kalemTipi();
    return tip != QLatin1String("metin") && tip != QLatin1String("baslik");
}

void TeklifKalemIzgarasi::_gorselHucresi(QPainter &p, const QRect &alan, const TeklifKalem &k) const {
    if (!_gorselHucresiVar(k))
        return;
    const QRect kutu = kutuAlani(alan);
    // An id of 0 in birakmaKalemi_ means that no cell is under a drag, so it must be ruled out
    // before the ids are compared.
    const bool uzerinde = birakmaKalemi_ != 0 && birakmaKalemi_ == k.id() && !_kilitli();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(kutu), 6, 6);
    p.fillPath(yol, renk(uzerinde ? P::mavi50 : P::gri50));
    const QString adres = k.gorselUrl();
    QImage resim;
    // Painting is what starts a load: the call returns a null image until the picture is there,
    // and the icon below is drawn in the meantime.
    if (!adres.isEmpty() && gorselKaynagi_)
        resim = gorselKaynagi_->gorsel(adres);
    // The drop highlight wins over an existing picture, so the user sees that the dropped file
    // will go to this cell.
    if (uzerinde) {
        ikonCiz(p, QRectF(kutu), Ikon{0xf093}, 12, renk(P::mavi600));
    } else if (!resim.isNull()) {
        p.setClipPath(yol);
        p.drawImage(QRectF(kutu), resim);
        // Clipping ends before the border is drawn, otherwise the rounded clip would cut into the
        // outline.
        p.setClipping(false);
    } else {
        ikonCiz(p, QRectF(kutu), Ikon{0xf03e}, 12, renk(P::gri300));
    }
    p.setPen(QPen(renk(uzerinde ? P::mavi600 : P::gri200), 1));
    p.setBrush(Qt::NoBrush);
    // The half pixel inset puts the 1 pixel pen on whole pixels: a box from 5 to 35 is outlined at
    // 5.5 to 34.5, so the stroke fills 5 to 6 and 34 to 35.
    p.drawRoundedRect(QRectF(kutu).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
}

// Chooses the hint by the line's state: a picture present, one removed by hand, or none yet. A
// locked grid or a line without a picture cell gives an empty text. The right click actions named
// here are those _gorselSagTik offers.
QString TeklifKalemIzgarasi::gorselIpucu(const TeklifKalem &k) const {
    if (_kilitli() || !_gorselHucresiVar(k))
        return {};
    if (!k.gorselUrl().isEmpty())
        return QStringLiteral("Değiştirmek için tıklayın · sağ tık: kaldır");
    if (k.gorselKaldirildi())
        return QStringLiteral("Görsel kaldırıldı · tıklayıp seçin · sağ tık: otomatik görsele dön");
    return QStringLiteral("Görsel bırakın ya da tıklayıp seçin (JPG / PNG / WEBP, en çok 5 MB)");
}

// The line whose picture box lies under the point, or none. The point must be between the header
// and the end of the list; without the header test a negative offset could be rounded up to row 0
// by the integer division.
std::optional<TeklifKalem> TeklifKalemIzgarasi::gorselHucresindeki(const QPoint &nokta) const {
    const QList<TeklifKalem> l = _kalemler();
    const int liste = listeYuksekligi();
    if (nokta.y() < kTklBaslikYuksekligi || nokta.y() >= kTklBaslikYuksekligi + liste)
        return std::nullopt;
    // For example, with a header of 40, rows of 50 and a scroll of 120, y = 100 gives (100 - 40 +
    // 120) / 50 = row 3.
    const int satir = (nokta.y() - kTklBaslikYuksekligi + verticalScrollBar()->value()) / kTklSatirYuksekligi;
    if (satir < 0 || satir >= l.size() || !_gorselHucresiVar(l[satir]))
        return std::nullopt;
    if (!kutuAlani(hucreAlani(satir, TklSutun::gorsel)).contains(nokta))
        return std::nullopt;
    return l[satir];
}

// The line is taken by value, so it outlives the wait for the dialog even if the grid's list
// changes. The lock and the controller are tested again by _gorselYukle when it starts.
QCoro::Task<> TeklifKalemIzgarasi::_gorselSec(TeklifKalem kalem) {
    if (_kilitli())
        co_return;
    QPointer<TeklifKalemIzgarasi> ben(this);
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    if (!s->gorselDosyasi)
        co_return;
    const QString dosya = co_await s->gorselDosyasi(this);
    if (!ben || dosya.isEmpty())
        co_return;
    co_await ben->_gorselYukle(std::move(kalem), dosya);
}

QCoro::Task<> TeklifKalemIzgarasi::_gorselYukle(TeklifKalem kalem, QString dosya) {
    if (_kilitli() || !denetci_)
        co_return;
    QPointer<TeklifKalemIzgarasi> ben(this);
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    const QString ad = QFileInfo(dosya).fileName();
    const QString baslik = QStringLiteral("Görsel eklenemedi");
    // A size of 0 passes the size rule, so this tests the name's type alone and refuses a wrong
    // kind before the file is opened.
    if (const std::optional<QString> h = tklGorselDenetle(ad, 0)) {
        bildir(s, this, baslik, *h, true);
        co_return;
    }
    // Read once, at most one byte past the limit: the bytes checked are the bytes sent.
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        bildir(s, this, baslik, ad + QStringLiteral(": dosya okunamadı"), true);
        co_return;
    }
    const qint64 boyut = f.size();
    const QByteArray bayt = f.read(kTklGorselEnCok + 1);
    // Read before close(), which can clear the error.
    const bool okundu = f.error() == QFileDevice::NoError;
    f.close();
    if (!okundu) {
        bildir(s, this, baslik, ad + QStringLiteral(": dosya okunamadı"), true);
        co_return;
    }
    // The larger of the two sizes counts. An 8 MB file is refused by its reported size although
    // only 5242881 bytes were read, and a file that grew after size() was asked is refused by the
    // bytes read. The content is checked only when name and size pass.
    if (std::optional<QString> h = tklGorselDenetle(ad, std::max<qint64>(boyut, bayt.size()));
        h || (h = tklGorselBaytDenetle(ad, bayt))) {
        bildir(s, this, baslik, *h, true);
        co_return;
    }
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    // An empty last argument goes with new bytes; _gorselSagTik sends the reverse, an operation
    // name without bytes.
    const bool tamam = co_await d->gorsel(kalem.id(), ad, bayt, QString());
    if (tamam && ben)
        bildir(s, ben, QStringLiteral("Görsel eklendi"), kalem.urunAdi(), false);
}

// Right click has two meanings: with a picture it asks to remove it, and without one it offers the
// automatic picture, but only if the picture had been removed before. Otherwise there is nothing
// to undo and no question is asked.
QCoro::Task<> TeklifKalemIzgarasi::_gorselSagTik(TeklifKalem kalem, bool gorselVar) {
    if (_kilitli() || !denetci_ || (!gorselVar && !kalem.gorselKaldirildi()))
        co_return;
    QPointer<TeklifKalemIzgarasi> ben(this);
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    DpxOnayAyari ayar;
    QString baslik, etiket, islem;
    if (gorselVar) {
        baslik = QStringLiteral("Görsel kaldırılsın mı?");
        etiket = QStringLiteral("Kaldır");
        ayar.tehlike = true;
        islem = QStringLiteral("kaldir");
    } else {
        baslik = QStringLiteral("Otomatik görsele dönülsün mü?");
        etiket = QStringLiteral("Geri getir");
        ayar.metin = QStringLiteral("Kalemin stok / katalog kartındaki görsel kullanılır.");
        islem = QStringLiteral("otomatik");
    }
    const bool onay = co_await s->onay(this, baslik, etiket, ayar);
    // The grid and its controller can both change during the question, so they are looked up
    // afresh through ben.
    if (!ben || !onay || !ben->denetci_)
        co_return;
    QPointer<TeklifEditorDenetcisi> d = ben->denetci_;
    co_await d->gorsel(kalem.id(), QString(), std::nullopt, islem);
}

void TeklifKalemIzgarasi::dragEnterEvent(QDragEnterEvent *olay) {
    const std::optional<TeklifKalem> k = gorselHucresindeki(olay->position().toPoint());
    if (_kilitli() || !olay->mimeData()->hasUrls()) {
        olay->ignore();
        return;
    }
    // Accepted over the whole grid so the highlight can follow the pointer from cell to cell.
    olay->acceptProposedAction();
    const qint64 id = k ? k->id() : 0;
    // Repaints only when the pointer has entered another cell, not on each event.
    if (id != birakmaKalemi_) {
        birakmaKalemi_ = id;
        viewport()->update();
    }
}

void TeklifKalemIzgarasi::dragMoveEvent(QDragMoveEvent *olay) {
    if (_kilitli()) {
        olay->ignore();
        return;
    }
    const std::optional<TeklifKalem> k = gorselHucresindeki(olay->position().toPoint());
    const qint64 id = k ? k->id() : 0;
    // Away from a picture box the move is refused, so the cursor shows that a drop there does
    // nothing; the highlight is still updated below, going back to 0.
    if (k)
        olay->acceptProposedAction();
    else
        olay->ignore();
    if (id != birakmaKalemi_) {
        birakmaKalemi_ = id;
        viewport()->update();
    }
}

void TeklifKalemIzgarasi::dragLeaveEvent(QDragLeaveEvent *) {
    if (birakmaKalemi_ != 0) {
        birakmaKalemi_ = 0;
        viewport()->update();
    }
}

void TeklifKalemIzgarasi::dropEvent(QDropEvent *olay) {
    // A drop is not followed by a leave event, so the highlight is cleared here, before any early
    // return.
    birakmaKalemi_ = 0;
    viewport()->update();
    const std::optional<TeklifKalem> k = gorselHucresindeki(olay->position().toPoint());
    if (_kilitli() || !k)
        return;
    QString dosya;
    // The first local file wins; web addresses and further files in the same drop are passed over.
    for (const QUrl &u : olay->mimeData()->urls())
        if (u.isLocalFile()) {
            dosya = u.toLocalFile();
            break;
        }
    if (dosya.isEmpty())
        return;
    olay->acceptProposedAction();
    // An event handler cannot wait, so the upload runs on by itself after this returns.
    // _gorselYukle takes the line and the path by value because these locals are gone by then.
    QCoro::Task<> is = _gorselYukle(*k, dosya);
    Q_UNUSED(is);
}

} // namespace tarvix
