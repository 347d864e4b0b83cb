/*
 * Shows the contract list and, above it, a card that converts a quote into a contract. SzAkis
 * loads one document holding the contracts, the convertible quotes and the parties; ciz then
 * redraws the header, the card and the rows, each skipped while its stored trace or data version
 * is unchanged. A conversion or a new contract ends in the editor, or in a reload when its outcome
 * is uncertain. After new data arrives, conversions left open earlier are compared with the quotes
 * still offered, and one of them can take over the card with its own band.
 */
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

const Ikon kSozlesme{0xf56c};

QString metin(const Json &m, const char *anahtar) {
    return azS(azAlan(m, anahtar));
}

// The number, the status, the date and the buttons are as wide as the list's widest (measured
// when its rows come); the party takes the rest.
QList<DpxSutun> sutunlar() {
    // The order is a contract between three places: olculenler fills widths by these positions,
    // the row builder returns its cells in the same order, and satirlariKur puts the button width
    // at index 4. A column added or moved here has to be changed there too.
    return {DpxSutun::sabit(QStringLiteral("Sözleşme No"), 170), DpxSutun::esnek(QStringLiteral("Taraf"), 3),
            DpxSutun::sabit(QStringLiteral("Durum"), 260), DpxSutun::sabit(QStringLiteral("Tarih"), 110),
            DpxSutun::sabit(QStringLiteral("İşlem"), 190)};
}

DpxParca dugme(Ikon simge, QString ipucu, std::function<void()> eylem) {
    return DpxParca::dugme(
        {.simge = simge, .eylem = std::move(eylem), .ipucu = std::move(ipucu), .ic = QMargins(8, 6, 8, 6)});
}

// The number, status and date cells have their own builders because they are made twice, once for
// measuring and once for the row. A cell styled differently in one of the two would get a column
// of the wrong width.
DpxHucre noHucresi(const Json &r) {
    return DpxHucre::metin(metin(r, "no"), {.agirlik = QFont::Bold});
}

DpxHucre durumHucresi(const Json &r) {
    QList<DpxParca> durum{DpxParca::pill({.metin = metin(r, "durum"),
                                          .arka = sz::renk(metin(r, "durum_renk")),
                                          .yazi = QColor::fromRgba(Tema::Palet::beyaz)})};
    // Compared with a JSON true, so a missing field, a 1 or the text "true" shows no lock.
    if (azAlan(r, "kilit") == Json(true))
        durum << DpxParca::pill({.arka = QColor::fromRgba(Tema::Palet::kirmizi600),
                                 .yazi = QColor::fromRgba(Tema::Palet::beyaz),
                                 .ikon = Ikon{0xf023}});
    return DpxHucre::satirlar({durum});
}

DpxHucre tarihHucresi(const Json &r) {
    return DpxHucre(azTarih(metin(r, "tarih")));
}

// What the number, status and date columns' cells need, measured without making the rows (a list
// of thousands makes only those it shows): each number, and each status and date once.
QList<qreal> olculenler(const DpxTablo &t, const QList<Json> &satirlar) {
    // One width per column. Index 1 stays 0 because the party column stretches, and index 4 stays
    // 0 until satirlariKur measures the buttons.
    QList<qreal> l(5, 0);
    QSet<QString> durumlar, tarihler;
    for (const Json &r : satirlar) {
        l[0] = std::max(l[0], t.hucreGenisligi(noHucresi(r)));
        const bool kilit = azAlan(r, "kilit") == Json(true);
        // The lock pill widens the cell, so a locked status is measured apart from the same status
        // unlocked. Three rows with status A, A locked and A give the keys "A", "A|k" and "A", and
        // two cells are measured.
        if (const QString d = metin(r, "durum") + (kilit ? QStringLiteral("|k") : QString());
            !durumlar.contains(d)) {
            durumlar.insert(d);
            l[2] = std::max(l[2], t.hucreGenisligi(durumHucresi(r)));
        }
        if (const QString g = metin(r, "tarih"); !tarihler.contains(g)) {
            tarihler.insert(g);
            l[3] = std::max(l[3], t.hucreGenisligi(tarihHucresi(r)));
        }
    }
    return l;
}

} // namespace

SozlesmelerEkrani::SozlesmelerEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("SozlesmelerEkrani"));
    // The loader goes through akis_, which is assigned once the constructor of SzAkis has
    // returned, so it may be called only after that. The frame takes akis_ as an argument and
    // therefore comes second.
    akis_ = new SzAkis(this, oturum,
                       [this]() { return akis_->veriGetir(QStringLiteral("/teklif-ek/sozlesme/liste")); });
    cerceve_ = new SzCerceve(
        akis_, [this] { return icerikKur(); }, this);
    szEkraniBaslat(this, cerceve_, akis_, [this] { ciz(); });
}

DpxListeKarti *SozlesmelerEkrani::listeKarti() const {
    return liste_;
}

DpxTablo *SozlesmelerEkrani::tablo() const {
    return liste_ ? liste_->tablo() : nullptr;
}

QString SozlesmelerEkrani::pdfAdi(const Json &satir) {
    return tklPdfAdi(metin(satir, "no"), azI(azAlan(satir, "revizyon")));
}

// The selector's placeholder has the id 0, so 0 or less clears the choice. Emptying the trace
// makes ciz look at the card afresh even when the same quote is picked again.
void SozlesmelerEkrani::teklifSec(qint64 id) {
    if (id > 0)
        secilen_ = id;
    else
        secilen_.reset();
    kartIzi_.clear();
    ciz();
}

QWidget *SozlesmelerEkrani::icerikKur() {
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 12);
    // In a 1100 px window the buttons then stand whole at the card's right edge.
    liste_ = new DpxListeKarti(sutunlar(), kDpxDarPencereTabloGenisligi, w);
    liste_->setObjectName(QStringLiteral("sz-liste"));
    dizi->addWidget(liste_);
    icerik_ = w;
    // The new content has neither rows nor a card. Version -1 and an empty trace keep the next ciz
    // from taking what was drawn into earlier content as still valid.
    cizilenSurum_ = -1;
    kartIzi_.clear();
    return w;
}

// Can be called at any time and as often as needed. The header and the frame are updated even
// without data; the card and the rows need both the content and a loaded document, which their
// builders dereference unchecked.
void SozlesmelerEkrani::ciz() {
    basligiKur();
    cerceve_->guncelle();
    if (!icerik_ || !akis_->veri())
        return;
    // Open conversions are looked at once per data version, not during a load and not while an
    // earlier look is still waiting for an answer.
    if (bakilanVeri_ != akis_->veriSurumu() && !akis_->yukleniyor() && !acikBakiliyor_) {
        // Noted before the coroutine starts: it runs at once up to its first suspension and may
        // reach its own closing ciz without suspending. That nested call would otherwise start the
        // same look again, without end.
        bakilanVeri_ = akis_->veriSurumu();
        // Dropping the task does not stop the coroutine; it runs on by itself and checks through
        // its QPointer whether the screen still exists.
        QCoro::Task<> okuma = acikDonusumleriOku();
        Q_UNUSED(okuma);
    }
    donusturKartiniKur();
    if (cizilenSurum_ != akis_->veriSurumu()) {
        cizilenSurum_ = akis_->veriSurumu();
        satirlariKur();
    }
}

void SozlesmelerEkrani::basligiKur() {
    const bool yeniVar = akis_->izin("create");
    // The "create" permission is the one thing that changes the header, so it alone makes up the
    // trace.
    const QString iz = yeniVar ? QStringLiteral("y") : QStringLiteral("-");
    if (cerceve_->baslik() && iz == baslikIzi_)
        return;
    baslikIzi_ = iz;
    QList<QWidget *> eylemler;
    // The buttons keep the address of the handlers, not a copy, so a handler replaced later also
    // reaches buttons already built. In return akis_ has to outlive them.
    SzSorular *s = &akis_->sorular();
    auto *kutuphane =
        new DpxDugme({.etiket = QStringLiteral("Madde Kütüphanesi"), .simge = Ikon{0xf02d}, .eylem = [s] {
                          s->git(QStringLiteral("/teklif/madde-kutuphanesi"));
                      }});
    kutuphane->setObjectName(QStringLiteral("sz-kutuphane"));
    eylemler << kutuphane;
    if (yeniVar) {
        QPointer<SozlesmelerEkrani> ben = this;
        auto *yeni = new DpxDugme({.etiket = QStringLiteral("Yeni Sözleşme"),
                                   .simge = Ikon{0x2b},
                                   .birincil = true,
                                   .eylem = [ben] {
                                       if (!ben)
                                           return;
                                       QCoro::Task<> is = ben->yeni();
                                       Q_UNUSED(is);
                                   }});
        yeni->setObjectName(QStringLiteral("sz-yeni"));
        eylemler << yeni;
    }
    cerceve_->basligiAyarla(new DpxModulBaslik(
        {.simge = kSozlesme,
         .baslik = QStringLiteral("Sözleşmeler"),
         .altBaslik = QStringLiteral(
             "Sözleşmeler teklif listesine ve satış raporlarına karışmaz; ayrı belge türüdür."),
         .eylemler = eylemler}));
}

// Settles the choice first, then decides whether the card is shown, and rebuilds it whole when its
// trace differs. The choice has to come first because it can add an option or be cleared, and both
// enter the trace.
void SozlesmelerEkrani::donusturKartiniKur() {
    const Json &veri = *akis_->veri();
    const QList<Json> adaylar = azL(azAlan(veri, "adaylar"));
    QList<DpxSecenek<qint64>> secenekler{{0, QStringLiteral("Teklif seçin…")}};
    for (const Json &a : adaylar) {
        QString etiket = metin(a, "no") + QStringLiteral(" — ") + metin(a, "unvan");
        if (azAlan(a, "kabul") == Json(true))
            etiket += QStringLiteral(" · kabul edilmiş");
        secenekler.append({azI(azAlan(a, "id")), etiket});
    }
    // The search starts at 1 to pass over the placeholder; -1 means the chosen quote is not
    // offered.
    const auto secilenSira = [&] {
        for (qsizetype i = 1; i < secenekler.size(); ++i)
            if (secenekler.at(i).deger == secilen_)
                return i;
        return qsizetype(-1);
    };
    // While the quote is offered its label is remembered, because the list is the one source of
    // it. Once the quote has dropped out, an open conversion can still be shown under that label.
    if (secilen_) {
        if (const qsizetype i = secilenSira(); i > 0)
            secilenEtiketi_ = secenekler.at(i).etiket;
        // A conversion whose outcome is open may have made the contract, and the list then no
        // longer offers its quote: it stays chosen and shown, as the button sends it again.
        else if (szYazmalar(oturum_).acik(SzYazmalar::donusturNiyeti(*secilen_)))
            secenekler.append({*secilen_, secilenEtiketi_});
        // Gone from the list with nothing open, nothing of it is left to send.
        else
            secilen_.reset();
    }
    // The placeholder alone counts 1. An open conversion added above counts as well, so with no
    // quotes offered the size is 2 and the card stays up for it.
    const bool goster = secenekler.size() > 1 && akis_->izin("create");
    // The band belongs to the conversion taken over by acikDonusumleriOku. Choosing another quote
    // hides it but leaves the conversion open, and choosing the first one again brings it back.
    const bool acik = acikDonusum_ && secilen_ == acikDonusum_ &&
                      szYazmalar(oturum_).acik(SzYazmalar::donusturNiyeti(*acikDonusum_));
    // Data version 3, quote 41, idle and without a band gives "3|41|0|-". When a write starts it
    // becomes "3|41|1|-", and the card is rebuilt with its button disabled. The band's text is
    // included so that a new message is drawn too.
    const QString iz = goster ? QStringLiteral("%1|%2|%3|%4")
                                    .arg(akis_->veriSurumu())
                                    .arg(secilen_.value_or(0))
                                    .arg(akis_->mesgul())
                                    .arg(acik ? acikMetni_ + u'|' + secilenEtiketi_ : QStringLiteral("-"))
                              : QString();
    // The trace alone is not enough: a hidden card has an empty trace, which equals one that was
    // just cleared. Comparing with the card's actual presence then still removes a card that
    // should go.
    if (iz == kartIzi_ && (goster == bool(donustur_)))
        return;
    kartIzi_ = iz;
    szKaldir(donustur_);
    donustur_ = nullptr;
    if (!goster)
        return;
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 10, {16, 12, 16, 16});
    QLabel *not_ =
        dpxDuzEtiket(QStringLiteral("Kabul edilen teklifin müşterisi, kalemleri, tutarları ve ticari "
                                    "koşulları sözleşmeye aktarılır. Müşteri portalda opsiyon seçtiyse "
                                    "yalnız seçtiği kalemler taşınır."),
                     govde);
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
    dizi->addWidget(not_);
    QPointer<SozlesmelerEkrani> ben = this;
    auto *satir = new QHBoxLayout;
    auto *secici = new DpxSecici<qint64>(secilen_.value_or(0), secenekler, [ben](const qint64 &id) {
        if (ben)
            ben->teklifSec(id);
    });
    secici->setObjectName(QStringLiteral("sz-aday"));
    satir->addWidget(secici, 1);
    // The action is left empty as well as the button disabled. The state is fixed when the card is
    // built, so donustur tests both conditions again.
    const bool etkin = secilen_ && !akis_->mesgul();
    auto *dugme = new DpxDugme({.etiket = QStringLiteral("Sözleşmeye Dönüştür"),
                                .birincil = true,
                                .eylem = etkin ? std::function<void()>([ben] {
                                    if (!ben)
                                        return;
                                    QCoro::Task<> is = ben->donustur();
                                    Q_UNUSED(is);
                                })
                                               : std::function<void()>()});
    dugme->setEnabled(etkin);
    dugme->setObjectName(QStringLiteral("sz-donustur"));
    satir->addWidget(dugme);
    dizi->addLayout(satir);
    if (acik) {
        // The open conversion of the chosen quote, with its three ways out; the card's button
        // sends the same conversion too.
        const auto calistir = [ben](QCoro::Task<> (SozlesmelerEkrani::*is)()) {
            // Wraps a coroutine method as a button action. The screen is tested on the press, not
            // when the card is built.
            return [ben, is] {
                if (!ben)
                    return;
                QCoro::Task<> t = (ben.data()->*is)();
                Q_UNUSED(t);
            };
        };
        // "Tekrar dene" runs the same donustur as the card's button, so it asks its question again
        // and sends under the same intent.
        auto *bant = new BelirsizBant({.ad = QStringLiteral("sz-donustur-bandi"),
                                       .baslik = QStringLiteral("Sonuç belirsiz"),
                                       .dugmeler = {{.etiket = BelirsizBant::kSorgula,
                                                     .ad = QStringLiteral("sz-donustur-sorgula"),
                                                     .eylem = calistir(&SozlesmelerEkrani::acikSorgula),
                                                     .birincil = true,
                                                     .mesgulGosterir = true},
                                                    {.etiket = BelirsizBant::kKaydedildiSay,
                                                     .ad = QStringLiteral("sz-donustur-kaydedildi"),
                                                     .eylem = calistir(&SozlesmelerEkrani::acikKaydedildi)},
                                                    {.etiket = BelirsizBant::kTekrarDene,
                                                     .ad = QStringLiteral("sz-donustur-tekrar"),
                                                     .eylem = calistir(&SozlesmelerEkrani::donustur)}}},
                                      govde);
        dizi->addWidget(bant);
        // acikMetni_ is empty until acikSorgula has read the list again, so at first the sentence
        // ends after the quote's label.
        bant->goster(YazmaAkisiTemeli::kOncekiOturumdan + QStringLiteral(": ") + secilenEtiketi_ +
                         QStringLiteral(" sözleşmeye dönüştürülüyordu. ") + acikMetni_,
                     akis_->mesgul() || akis_->yukleniyor());
    }
    auto *kart = new DpxKart(new DpxKartBasligi(Ikon{0xf362}, QColor::fromRgba(Tema::birincil),
                                                QStringLiteral("Tekliften Sözleşme Üret")),
                             govde);
    kart->setObjectName(QStringLiteral("sz-donustur-karti"));
    donustur_ = kart;
    // The card goes above the list. The cast relies on icerikKur having given the content a
    // vertical layout.
    static_cast<QVBoxLayout *>(icerik_->layout())->insertWidget(0, kart);
}

void SozlesmelerEkrani::satirlariKur() {
    const Json &veri = *akis_->veri();
    // The row builder and the PDF buttons share this list, so rows made from it keep their
    // documents after a reload has replaced the loaded data.
    const auto satirlar = std::make_shared<QList<Json>>(azL(azAlan(veri, "sozlesmeler")));
    liste_->baslikAyarla(kSozlesme, QColor::fromRgba(Tema::birincil), QStringLiteral("Sözleşmeler"),
                         QString::number(satirlar->size()));
    // Returning here also protects the measuring below, which builds row 0 and would read past the
    // end of an empty list.
    if (satirlar->isEmpty()) {
        DpxListeKarti::Gorunum g;
        g.hal = DpxListeKarti::Hal::bos;
        g.bos = {.simge = kSozlesme, .metin = QStringLiteral("Henüz sözleşme yok.")};
        g.bosAdi = QStringLiteral("sz-bos");
        liste_->ayarla(std::move(g));
        return;
    }
    DpxListeKarti::Gorunum g;
    g.hal = DpxListeKarti::Hal::liste;
    liste_->ayarla(std::move(g));
    const bool gonderVar = akis_->izin("send");
    QPointer<SozlesmelerEkrani> ben = this;
    SzSorular *s = &akis_->sorular();
    // Builds one row on demand from its index, so what it needs is captured: the shared list, the
    // permission as it was when the rows were set, and a guarded pointer to the screen.
    const auto kurucu = [satirlar, gonderVar, ben, s](int i) -> DpxSatir {
        const Json &r = satirlar->at(i);
        const qint64 id = azI(azAlan(r, "id"));
        QList<DpxParca> eylemler{
            dugme(Ikon{0xf044}, QStringLiteral("Düzenle"),
                  [s, id] { s->git(QStringLiteral("/teklif/sozlesme?id=%1").arg(id)); }),
            dugme(Ikon{0xf53f}, QStringLiteral("Stüdyo"),
                  [s, id] { s->siteyiAc(QStringLiteral("/teklif/tasarim?id=%1").arg(id)); }),
            // The row by its place in the shared list: a copy of its document in every row's
            // button cost more than the rest of the row.
            dugme(Ikon{0xf1c1}, QStringLiteral("PDF"), [ben, satirlar, i] {
                if (ben)
                    ben->pdfAc(satirlar->at(i));
            })};
        if (gonderVar)
            eylemler << dugme(Ikon{0xf1d8}, QStringLiteral("Gönder"),
                              [s, id] { s->git(QStringLiteral("/teklif/gonder?id=%1").arg(id)); });
        return {noHucresi(r), DpxHucre::metin(metin(r, "taraf")), durumHucresi(r), tarihHucresi(r),
                DpxHucre::satirlar({eylemler})};
    };
    // The buttons are the same in every row: the first row's are measured.
    DpxTablo *t = liste_->tablo();
    QList<qreal> olculen = olculenler(*t, *satirlar);
    olculen[4] = t->hucreGenisligi(kurucu(0).at(4));
    t->sutunlariAyarla(dpxOlculenSutunlar(sutunlar(), olculen));
    t->satirKurucuAyarla(int(satirlar->size()), kurucu);
}

void SozlesmelerEkrani::pdfAc(Json satir) {
    akis_->sorular().pdf(this, pdfAdi(satir), metin(satir, "no") + QStringLiteral(" — PDF"),
                         azI(azAlan(satir, "id")));
}

// Opens the window for a new contract. A positive id as result leads to its editor; with any other
// result the list stays, reloaded if the window reports an uncertain write.
QCoro::Task<> SozlesmelerEkrani::yeni() {
    if (!akis_->veri())
        co_return;
    QPointer<SozlesmelerEkrani> ben = this;
    // This reference is used only before the first wait, since a reload during the wait may
    // replace the document.
    const Json &veri = *akis_->veri();
    auto *pencere = new YeniSozlesmePenceresi(oturum_, azL(azAlan(veri, "cariler")), metin(veri, "bugun"));
    QPointer<YeniSozlesmePenceresi> p = pencere;
    std::optional<QVariant> sonuc;
    if (acici_) {
        // The opener is copied into the coroutine, so the function being run stays alive even if
        // the screen and its member go away meanwhile.
        PencereAcici acici = acici_;
        sonuc = co_await acici(this, pencere);
    } else {
        sonuc = co_await szPencereAc(this, pencere, QStringLiteral("Yeni Sözleşme"), 500,
                                     QStringLiteral("Oluştur"));
    }
    if (!ben)
        co_return;
    // A cancelled window or a result that is not a number both come out as 0.
    const qint64 id = sonuc ? sonuc->toLongLong() : 0;
    if (id > 0) {
        akis_->sorular().git(QStringLiteral("/teklif/sozlesme?id=%1").arg(id));
        co_return;
    }
    // The contract may have been made by an answer that never came: the list shows what the
    // server holds.
    if (p && p->belirsizOldu())
        co_await akis_->tazeOku();
    // A window still without a parent has no owner that would delete it. The pointer is tested
    // again because the window may have gone during the waits.
    if (p && !p->parent())
        delete p.data();
}

namespace {

const QString kDonusturYolu = QStringLiteral("/teklif-ek/sozlesme/donustur");

// The question; a write begun while it was open takes the answer back.
QCoro::Task<bool> donusumSor(QPointer<QWidget> ekran, QPointer<SzAkis> akis) {
    // Copied out because the flow, and the handler inside it, may be gone before the user answers.
    auto onay = akis->sorular().onay;
    const QStringList maddeler{
        QStringLiteral("Müşteri portalda opsiyon seçtiyse yalnız seçtiği kalemler taşınır."),
        QStringLiteral("Teklifin durumu \"Sözleşmeye dönüştü\" olarak ilerler.")};
    QCoro::Task<bool> soru = onay(
        ekran, QStringLiteral("Sözleşmeye dönüştürülsün mü?"), QStringLiteral("Dönüştür"),
        QStringLiteral("Teklifin müşterisi, kalemleri, tutarları ve ticari koşulları sözleşmeye aktarılır."),
        maddeler, false);
    const bool tamam = co_await std::move(soru);
    co_return tamam && !ekran.isNull() && !akis.isNull() && !akis->mesgul();
}

// The conversion on the quote module's uncertain-write flow: the stored envelope is the answer
// (the new contract under "data"), its message the notice.
QCoro::Task<SatirYaniti> donusumGonder(Kapsayici *oturum, qint64 teklifId) {
    // A failure of the write does not leave as an exception: szSatirHatasi turns it into a
    // SatirYaniti, so the caller tells refusal and uncertainty apart by the result alone.
    SatirYaniti y;
    SzYazmalar &yazmalar = szYazmalar(*oturum);
    // The intent is derived from the quote's id. The card, the band and this write all use it,
    // which is how a repeated attempt finds the open one.
    const QString niyet = SzYazmalar::donusturNiyeti(teklifId);
    const Json govde{{"teklif_id", teklifId}};
    try {
        QCoro::Task<Json> yazim = yazmalar.yaz(niyet, kDonusturYolu, govde, true);
        Json zarf = co_await std::move(yazim);
        y.sonuc = SatirSonucu::kaydedildi;
        // The message is read before the envelope is moved into the answer.
        y.mesaj = szSunucuMesaji(zarf);
        y.cevap = std::move(zarf);
    } catch (...) {
        y = szSatirHatasi(std::current_exception());
    }
    co_return y;
}

// The contract made: its editor opens.
QCoro::Task<> sozlesmeyiAc(QPointer<SzAkis> akis, SatirYaniti y) {
    if (!akis)
        co_return;
    const Json *zarf = satirCevabi<Json>(y);
    const qint64 id = zarf ? azI(azAlan(azAlan(*zarf, "data"), "belge_id")) : 0;
    // donustur returns early after a saved conversion, so the busy mark is cleared here. It is
    // done before navigating, which may take this screen away. An envelope with
    // {"data":{"belge_id":57}} opens "/teklif/sozlesme?id=57".
    akis->mesgulAyarla(false);
    akis->sorular().git(QStringLiteral("/teklif/sozlesme?id=%1").arg(id));
}

} // namespace

// Runs ask, send and follow-up through satirEylemi for the chosen quote. The steps hold guarded
// pointers because the screen can close during any wait.
QCoro::Task<> SozlesmelerEkrani::donustur() {
    if (!secilen_ || akis_->mesgul())
        co_return;
    QPointer<SozlesmelerEkrani> ben = this;
    // Copied, since the choice may change while the question is open and the quote confirmed has
    // to be the one sent.
    const qint64 teklifId = *secilen_;
    const QPointer<SzAkis> akis(akis_);
    SatirEylemiAyari ayar{.anahtar = QString::number(teklifId),
                          .isaret =
                              [akis](bool m) {
                                  // Only the start is passed on. The mark is cleared by
                                  // sozlesmeyiAc or at the end of donustur, so the screen stays
                                  // busy through the reload after an uncertain result.
                                  if (akis && m)
                                      akis->mesgulAyarla(true);
                              },
                          .sor = [ben, akis] { return donusumSor(QPointer<QWidget>(ben.data()), akis); },
                          .gonder = [oturum = &oturum_, teklifId] { return donusumGonder(oturum, teklifId); },
                          .ardindan =
                              [akis](SatirYaniti y) {
                                  return sozlesmeyiAc(akis, std::move(y));
                              }};
    akis_->raporlariAyarla(ayar, QStringLiteral("Sözleşme oluşturulamadı"));
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    // After a saved result sozlesmeyiAc has already cleared the busy mark. The question also
    // answers no when another write has begun meanwhile, and clearing the mark here would then
    // clear that write's.
    if (!ben || s == SatirSonucu::kaydedildi || s == SatirSonucu::vazgecildi || s == SatirSonucu::mesgul)
        co_return;
    // The contract may exist already: the list shows it, and a converted quote is no longer offered.
    if (s == SatirSonucu::belirsiz)
        co_await akis_->tazeOku();
    if (ben)
        akis_->mesgulAyarla(false);
}

// Sorts the conversions left open earlier by whether their quote is still offered. An offered one
// goes on the card for the user to settle; for the others donusumOkundu decides whether they count
// as saved.
QCoro::Task<> SozlesmelerEkrani::acikDonusumleriOku() {
    QPointer<SozlesmelerEkrani> ben = this;
    SzYazmalar *yazmalar = &szYazmalar(oturum_);
    const QList<qint64> acik = yazmalar->oncekiDonusumler();
    if (acik.isEmpty() || !akis_->veri())
        co_return;
    // The ids are collected before the first wait, so the loop does not touch the loaded document
    // again, which a reload could replace.
    QSet<qint64> adaylar;
    for (const Json &a : azL(azAlan(*akis_->veri(), "adaylar")))
        adaylar.insert(azI(azAlan(a, "id")));
    // Keeps ciz from starting a second look while this one waits. Data that arrives meanwhile is
    // handled by the ciz at the end, which sees the newer version and starts again.
    acikBakiliyor_ = true;
    int kaydedilen = 0;
    for (const qint64 id : acik) {
        // Still offered: not converted yet, so the quote waits on the card with its band.
        if (adaylar.contains(id)) {
            // The card holds one open conversion at a time, and it replaces whatever was chosen.
            // With 12 and 15 both open and offered, 12 is shown; 15 is left for a look after 12
            // has been settled and the list reloaded.
            if (!acikDonusum_) {
                (void)yazmalar->akis(SzYazmalar::donusturNiyeti(id), kDonusturYolu, true);
                acikDonusum_ = id;
                secilen_ = id;
                kartIzi_.clear();
            }
            continue;
        }
        QCoro::Task<bool> okuma = yazmalar->donusumOkundu(id, kDonusturYolu, true);
        const bool kaydedildi = co_await std::move(okuma);
        if (!ben)
            co_return;
        kaydedilen += kaydedildi ? 1 : 0;
        // The band goes whatever the answer was, as the quote is no longer offered. The choice is
        // dropped here only when the conversion counts as saved; otherwise donusturKartiniKur
        // keeps it while its intent is open.
        if (acikDonusum_ == id) {
            acikDonusum_.reset();
            acikMetni_.clear();
        }
        // Converted, the quote is not offered any more: nothing of it is left to send.
        if (kaydedildi && secilen_ == id)
            secilen_.reset();
    }
    acikBakiliyor_ = false;
    // However many were settled, one notice is shown.
    if (kaydedilen > 0)
        dpxBildirim(this, YazmaAkisiTemeli::kOkunandaKaydedildi,
                    {.alt = QStringLiteral("Teklif sözleşmeye dönüştürülmüş; sözleşme listede.")});
    kartIzi_.clear();
    ciz();
}

// Sends no conversion: the reloaded list is the answer, because a converted quote is no longer
// among those offered.
QCoro::Task<> SozlesmelerEkrani::acikSorgula() {
    if (!acikDonusum_ || akis_->mesgul() || akis_->yukleniyor())
        co_return;
    QPointer<SozlesmelerEkrani> ben = this;
    const qint64 id = *acikDonusum_;
    co_await akis_->tazeOku();
    // The reload can lead to acikDonusumleriOku, which may have dropped this conversion or moved
    // to another. The message below would then be about the wrong quote.
    if (!ben || acikDonusum_ != id)
        co_return;
    // Read again and still offered: the conversion did not happen yet.
    acikMetni_ = QStringLiteral("Teklif hâlâ dönüştürülebilir görünüyor; sözleşme oluşmamış olabilir. "
                                "\"Tekrar dene\" aynı işlem numarasıyla gönderir, çift sözleşme oluşmaz.");
    // The trace need not be cleared, as the new message is part of it.
    ciz();
}

// The user declares the open conversion done, without a new attempt. Its intent is settled first,
// and the list is then read again to show what the server holds.
QCoro::Task<> SozlesmelerEkrani::acikKaydedildi() {
    if (!acikDonusum_ || akis_->mesgul())
        co_return;
    QPointer<SozlesmelerEkrani> ben = this;
    const qint64 id = *acikDonusum_;
    co_await szYazmalar(oturum_).kaydedildiSay(SzYazmalar::donusturNiyeti(id));
    if (!ben)
        co_return;
    // Cleared before the reload, so the redraw that follows shows no old band and the next open
    // conversion can take the free place on the card.
    acikDonusum_.reset();
    acikMetni_.clear();
    secilen_.reset();
    co_await akis_->tazeOku();
}

} // namespace tarvix
