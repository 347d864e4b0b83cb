/*
 * Shows the quote sends page by page in a table card under the module header. The constructor
 * builds the header, the note and the card, then ties the list's change signal to a single redraw
 * method. That method reads everything from the list's current state, so paging, refreshing and
 * failures all reach the screen the same way. Records become rows through a static function, and
 * the column widths are then measured on those rows before the table gets them. The widget
 * pointers must be set before the first redraw, which uses them unchecked.
 */
#include "app/ekranlar/teklif/ek/gonderim_gecmisi_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_modul_basligi.h"
#include "app/ekranlar/teklif/tkl_kimlikler.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Index of the status cell, counted from 0 in both sutunlar() and satir(); moving the column in
// either one means changing this too.
constexpr int kDurumSutunu = 5;
constexpr int kHataUzunlugu = 80;

// Appends the id as decimal digits, so "/teklif/gonder?id=" with 42 gives "/teklif/gonder?id=42".
// The path is read as Latin-1.
QString belgeYolu(const char *yol, qint64 belgeId) {
    return QString::fromLatin1(yol) + QString::number(belgeId);
}

} // namespace

// The client is captured by reference and used again for each page read, so it has to outlive the
// list.
TklGonderimGecmisiListesi::TklGonderimGecmisiListesi(Kapsayici &oturum, QObject *ust)
    : SayfaliListe(
          [&c = teklifIstemciProvider(oturum)](const int &sayfa) { return tklGonderimGecmisi(c, sayfa); },
          tklYenidenDene, 1, ust) {}

QList<qint64> TklGonderimGecmisiListesi::kimlikler(const TklGonderimSayfasi &p) const {
    return tklKimlikler(p.kayitlar);
}

// No total count goes in: whether another page follows is told by devamiVar, so a full page alone
// does not imply a next one.
DpxSayfaHesabi TklGonderimGecmisiListesi::hesapla(const TklGonderimSayfasi &p) const {
    return DpxSayfaHesabi::dahaVarIle(p.sayfa, p.kayitlar.size(), kTklGonderimSayfaBoyu, p.devamiVar);
}

// The date, the document, the channel and the buttons are as wide as the page's widest (set once
// the rows are made); the customer and the address share the rest with the status, which keeps its
// widest pill whole and wraps a failure's text in what it gets.
QList<DpxSutun> TeklifGonderimGecmisiEkrani::sutunlar() {
    // The order must match the cells satir() returns. The fixed widths here are starting values
    // that ciz() replaces with measured ones.
    return {DpxSutun::sabit(QStringLiteral("Tarih"), 130),
            DpxSutun::sabit(QStringLiteral("Belge"), 170),
            DpxSutun::esnek(QStringLiteral("Müşteri"), 3),
            DpxSutun::sabit(QStringLiteral("Kanal"), 110),
            DpxSutun::esnek(QStringLiteral("Alıcı"), 3),
            DpxSutun::esnek(QStringLiteral("Durum"), 2),
            DpxSutun::sabit(QString(), 52)};
}

DpxSatir TeklifGonderimGecmisiEkrani::satir(Kapsayici &oturum, const TklGonderimKaydi &k) {
    // The row's actions keep this pointer and run on a later click, so the session must outlive
    // the rows. The paths are captured by value because the record may be gone by then.
    Kapsayici *o = &oturum;
    const QString duzenle = belgeYolu("/teklif/duzenle?id=", k.belgeId);
    const QString gonder = belgeYolu("/teklif/gonder?id=", k.belgeId);
    // A document without a number shows a dash, which leaves the link some text to click.
    const QString no = k.teklifNo.isEmpty() ? QStringLiteral("—") : k.teklifNo;
    DpxHucre belge =
        DpxHucre::satirlar({{DpxParca::ad(
                                no, [o, duzenle] { tklBaglantiAc(*o, duzenle); }, QFont::DemiBold)},
                            {DpxParca::metin(tklBelgeTuruEtiketi(k.belgeTuru),
                                             {.boyut = 11.2, .renk = QColor::fromRgba(gri500)})}});

    const TklGonderimDurumu d = tklGonderimDurumu(k.durum);
    // The pill has to stay the first line of this cell: ciz() measures that line alone for the
    // column's width.
    QList<DpxHucreSatiri> durum{{DpxParca::pill(
        {.metin = d.etiket, .arka = QColor::fromRgba(d.renk), .yazi = QColor::fromRgba(beyaz)})}};
    // The failure text is bounded twice, cut to 80 characters and then wrapped to three lines at
    // most, so a long message cannot stretch the row. Without a message the cell is the pill
    // alone.
    if (!k.hataMesaji.isEmpty())
        durum.append(
            {DpxParca::metin(tklIlkKarakterler(k.hataMesaji, kHataUzunlugu),
                             {.boyut = 11.2, .renk = QColor::fromRgba(kirmizi600), .enFazlaSatir = 3})});

    DpxParca::Dugme dugme{.simge = Ikon{0xf1d8},
                          .eylem = [o, gonder] { tklBaglantiAc(*o, gonder); },
                          .ipucu = QStringLiteral("Gönderim ekranı"),
                          .ic = QMargins(8, 6, 8, 6)};
    return {DpxHucre::metin(azTarih(k.olusturma), {.renk = QColor::fromRgba(gri500)}),
            belge,
            k.unvan.isEmpty() ? QStringLiteral("—") : k.unvan,
            tklGonderimKanali(k.kanal),
            k.aliciAdres,
            DpxHucre::satirlar(std::move(durum)),
            DpxHucre::parca(DpxParca::dugme(std::move(dugme)))};
}

TeklifGonderimGecmisiEkrani::TeklifGonderimGecmisiEkrani(Kapsayici &oturum, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum), liste_(new TklGonderimGecmisiListesi(oturum, this)) {
    setObjectName(QStringLiteral("TeklifGonderimGecmisiEkrani"));

    Kapsayici *o = &oturum;
    auto *teklifler =
        new DpxDugme({.etiket = QStringLiteral("Teklifler"), .simge = Ikon{0xf573}, .eylem = [o] {
                          tklBaglantiAc(*o, QStringLiteral("/teklif/teklifler"));
                      }});
    teklifler->setObjectName(QStringLiteral("gg-teklifler"));
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                                liste_->tazele();
                            }});
    yenile_->setObjectName(QStringLiteral("gg-yenile"));
    auto *baslik = new TeklifModulBasligi(
        oturum, QStringLiteral("Belgelerin müşteriye hangi kanaldan, ne zaman ulaştırıldığı."),
        {teklifler, yenile_});
    baslik->seciliAnahtarAyarla(QStringLiteral("gonderimler"));
    baslikKoy(baslik);

    // In a 1100 px window no column then lies under the row's button.
    auto *kart = new DpxListeKarti(sutunlar(), kDpxDarPencereTabloGenisligi);
    kart->setObjectName(QStringLiteral("gg-kart"));
    auto *not_ = dpxDuzEtiket(QStringLiteral("WhatsApp kayıtları “hazırlandı” durumundaysa mesaj kullanıcı "
                                             "tarafından henüz onaylanmamıştır."));
    not_->setObjectName(QStringLiteral("gg-not"));
    not_->setWordWrap(true);
    not_->setFont(dpxYazi(12));
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri500)));
    not_->setContentsMargins(14, 12, 14, 8);
    kart->ustKoy(not_);
    kartKoy(kart);
    tazelemeAyarla([this] { liste_->tazele(); });

    // The screen is the connection's context, so the redraw is dropped when the screen is
    // destroyed.
    connect(liste_, &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
    // Draws the state the list is in already, without waiting for its first signal.
    ciz();
}

void TeklifGonderimGecmisiEkrani::ciz() {
    const TklGonderimGecmisiListesi &l = *liste_;
    yenile_->setEnabled(!l.yukleniyor());
    // Marked as refreshing only when an earlier page is there to keep showing; a first load has
    // none.
    yenileniyorAyarla(l.yukleniyor() && l.sonSayfa());
    DpxListeKarti::Gorunum g = listeGorunumu(
        *liste_, {.hataMetni = [](std::exception_ptr h) { return tklHataMetni(h); },
                  .bos = {.simge = Ikon{0xf1d8}, .metin = QStringLiteral("Henüz gönderim kaydı yok.")},
                  .bosAdi = QStringLiteral("gg-bos"),
                  .sayfaMetni =
                      [](const DpxSayfaHesabi &h) {
                          return QStringLiteral("Sayfa ") + QString::number(h.sayfa);
                      }});
    kart()->ayarla(std::move(g));
    // Below this point sonSayfa() is dereferenced, which relies on the card's list state meaning
    // that a page is present.
    if (kart()->hal() != DpxListeKarti::Hal::liste)
        return;
    // A page is 50 rows at most: all of them are made, so the columns are measured on them.
    QList<DpxSatir> satirlar;
    for (const TklGonderimKaydi &k : l.sonSayfa()->kayitlar)
        satirlar.append(satir(oturum_, k));
    DpxTablo *t = kart()->tablo();
    QList<qreal> olculen = dpxSutunIhtiyaclari(*t, satirlar);
    qreal pil = 0;
    for (const DpxSatir &s : satirlar)
        if (const QList<DpxHucreSatiri> durum = s.at(kDurumSutunu).satirlar(); !durum.isEmpty())
            pil = std::max(pil, t->hucreGenisligi(DpxHucre::satirlar({durum.first()})));
    // The measured need also counted the failure text, so the widest pill replaces it: with pills
    // of 70 and 92 and a 300 wide message, the column asks for 92.
    olculen[kDurumSutunu] = pil;
    // Columns are set again only when the needs differ from the last ones applied. The stored list
    // starts empty, so the first page with rows always sets them.
    if (olculen != olculenler_) {
        olculenler_ = olculen;
        QList<DpxSutun> s = dpxOlculenSutunlar(sutunlar(), olculen);
        // The status column is flexible and could shrink below its pill; this minimum keeps the
        // pill whole.
        s[kDurumSutunu].enAz = pil;
        t->sutunlariAyarla(std::move(s));
    }
    t->satirlariAyarla(std::move(satirlar));
    yerlesimiTamamla();
}

} // namespace tarvix
