/*
 * Shows the agreements and templates as cards under a summary, and starts their edits, state
 * changes and deletes. Every redraw goes through yenile(), which throws the content away and
 * builds it again from the data the provider holds, so cards keep no state and their callbacks
 * carry copies of the record. Saves from the form and state changes from a card go through the
 * write flow of the record's id, while a delete is sent directly. After a successful write
 * tazele() asks the provider to read again, and the provider's signal brings the new cards.
 * Methods that wait check that the screen still exists before using it.
 */
#include "app/ekranlar/dijital/paket/dijital_paketler_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_musteri_gerekli.h"
#include "app/ekranlar/dijital/dj_yaniti.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/dijital/paket/dijital_paket_formu.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;

QLabel *yazi(const QString &metin, QRgb renk, qreal boyut, bool kalin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    // Names come from records, so they are shown as plain text; with Qt's automatic detection a
    // name holding angle brackets could be taken for rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(int(boyut));
    f.setBold(kalin);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

DpxPill *pil(const QString &metin, const QString &anahtar, QWidget *ust) {
    // The colours follow from the key, not from the shown text, so a changed label keeps its
    // colour.
    const auto [arka, yazi] = DpxPill::pillRenkleri(anahtar);
    return new DpxPill(metin, arka, yazi, {}, ust);
}

// A code without a label is shown as it stands, so a state the dictionary does not know is still
// visible on the card.
QString etiketi(const DjSozluk &s, const QString &kod) {
    const QString e = djEtiket(s, kod);
    return e.isEmpty() ? kod : e;
}

// The fee, the content limit and what the package includes.
void ucretVeEtiketler(QVBoxLayout *d, const DjPaket &p, QWidget *ust) {
    // A limit of 12 reads "12 içerik"; zero and negative values both count as no limit.
    const QString limit = p.icerikLimiti >= 1 ? QStringLiteral("   ·   %1 içerik").arg(p.icerikLimiti)
                                              : QStringLiteral("   ·   içerik limiti yok");
    auto *satir = dpxYatayDuzen(nullptr, 0);
    satir->addWidget(yazi(tl(p.aylikUcret), Tema::Palet::gri900, 18, true, ust));
    satir->addWidget(yazi(QStringLiteral(" / ay") + limit, Tema::Palet::gri500, 12, false, ust));
    satir->addStretch(1);
    d->addLayout(satir);
    QStringList dahil;
    if (p.reklamYonetimiDahil)
        dahil << QStringLiteral("Reklam yönetimi dahil");
    if (p.raporlamaDahil)
        dahil << QStringLiteral("Raporlama dahil");
    if (p.otomatikYenilensin)
        dahil << QStringLiteral("Otomatik yenilenir");
    // With nothing included there is no line at all, not an empty one that would still take up
    // height.
    if (dahil.isEmpty())
        return;
    // One wrapping line rather than a row of chips, so a narrow card cuts none of them; an item
    // keeps its words together.
    for (QString &e : dahil)
        e.replace(u' ', QChar(0x00A0));
    // Two items give "✓ Reklam yönetimi dahil   ✓ Raporlama dahil". The separators keep ordinary
    // spaces, so they are where the line may wrap.
    auto *dahilMetni =
        yazi(QStringLiteral("✓ ") + dahil.join(QStringLiteral("   ✓ ")), Tema::Palet::gri500, 12, false, ust);
    dahilMetni->setObjectName(QStringLiteral("paketDahil"));
    d->addWidget(dahilMetni);
}

QFrame *kartCercevesi(QWidget *ust) {
    auto *f = new QFrame(ust);
    f->setObjectName(QStringLiteral("paketKarti"));
    // The rule is bound to the object name because QLabel is itself a QFrame: a plain QFrame rule
    // would put a border around every text in the card as well.
    f->setStyleSheet(
        QStringLiteral("QFrame#paketKarti { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(Tema::stilRengi(Tema::yuzey), Tema::stilRengi(Tema::kartKenari)));
    return f;
}

// The read-back of an agreement or template save: the list shows a record holding what was sent
// (an edit: the record of its id; a new one: any with that name, client, fee, limit and state).
QCoro::Task<bool> paketBul(DijitalIstemci istemci, qint64 kimlik, Json g) {
    QCoro::Task<DjPaketVerisi> okuma = paketVerisi(istemci);
    const DjPaketVerisi v = co_await okuma;
    // Both lists are searched because the arguments do not say whether the save was of an
    // agreement or a template. With kimlik 7 just record 7 can match; with 0, a new record, the
    // first one whose values fit the body is enough.
    for (const QList<DjPaket> *l : {&v.liste.anlasmalar, &v.liste.sablonlar})
        for (const DjPaket &p : *l)
            if ((kimlik <= 0 || p.id == kimlik) && djPaketGovdeyeUyar(g, p))
                co_return true;
    co_return false;
}

} // namespace

// The screen watches two providers, the package data and the user's rights. Today's date is kept
// as a function rather than a value, so a screen left open past midnight uses the new day at its
// next redraw.
DijitalPaketlerEkrani::DijitalPaketlerEkrani(Kapsayici &oturum, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), izleme_(dijitalPaketProvider(oturum).izle(0)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)), bugun_([] { return QDate::currentDate(); }),
      akislar_(oturum, QStringLiteral("paket"), &paketBul, &DijitalIstemci::paketKaydet, this) {
    setObjectName(QStringLiteral("DijitalPaketlerEkrani"));
    const QPointer<DijitalPaketlerEkrani> ben(this);
    // A card whose write runs is drawn busy, and drawn again when it ends.
    mesguller_ = new SatirMesgulleri(this);
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] { yenile(); });
    auto *sablon =
        new DjYetkiliDugme(oturum_, QStringLiteral("edit"),
                           {.etiket = QStringLiteral("Yeni Şablon"), .simge = Ikon{0x2b}, .eylem = [ben] {
                                if (ben)
                                    ben->form(std::nullopt, true, std::nullopt);
                            }});
    sablon->setObjectName(QStringLiteral("yeniSablon"));
    auto *anlasma = new DjYetkiliDugme(
        oturum_, QStringLiteral("edit"),
        {.etiket = QStringLiteral("Yeni Anlaşma"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
             if (ben)
                 ben->form(std::nullopt, false, std::nullopt);
         }});
    anlasma->setObjectName(QStringLiteral("yeniAnlasma"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("paketler"), {sablon, anlasma}));
    tazelemeAyarla([this] { tazele(); });
    // A change of rights redraws too, since the cards decide while being built which controls they
    // get.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalPaketlerEkrani::yenile);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalPaketlerEkrani::yenile);
    // The first draw comes from whatever the provider holds at this moment: a loading card, an
    // error or data that was already read.
    yenile();
}

DijitalPaketlerEkrani::~DijitalPaketlerEkrani() = default;

bool DijitalPaketlerEkrani::mesgul(qint64 id) const {
    return mesguller_->mesgul(id);
}

// Starts the read and draws nothing itself; the redraw follows from the provider's signal.
void DijitalPaketlerEkrani::tazele() {
    dijitalPaketProvider(oturum_).yenile(0);
}

// An empty filter shows all agreements. The choice needs no new read, as the cards are rebuilt
// from the data already held.
void DijitalPaketlerEkrani::filtreSec(const QString &durum) {
    filtre_ = durum;
    yenile();
}

// Id 0 stands for a record not yet stored, so a new agreement and a new template share one flow.
Akis &DijitalPaketlerEkrani::akis(qint64 id) {
    return akislar_.akis(id);
}

void DijitalPaketlerEkrani::yenile() {
    const SaglayiciDurumu<DjPaketVerisi> &d = izleme_.durum();
    // Marked as refreshing just when older data is on screen; a first load shows the state card
    // instead.
    yenileniyorAyarla(d.yukleniyor && d.deger.has_value());
    if (icerik_) {
        // deleteLater and not delete, because the call can come from a control inside this very
        // content, such as the filter or the retry button, whose click handler is still running.
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    if (durumKarti_) {
        durumKarti_->deleteLater();
        durumKarti_ = nullptr;
    }
    // Without data the state card takes the place of the whole content. While a read is running it
    // gets no error, so a retry shows as loading and not as the failure before it.
    if (!d.deger) {
        durumKarti_ = new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [this] { tazele(); });
        ustuneEkle(durumKarti_);
        return;
    }
    kur(*d.deger);
    // Done once per screen, and not before a read has ended with data. The flag is set before the
    // call, so a redraw set off by it cannot start it a second time.
    if (!bekleyenlerSoruldu_ && !d.yukleniyor) {
        // An agreement save left open (the last run ended before its answer) is taken up once the
        // list is read, and read back: shown stored, it settles; else its form brings it back.
        bekleyenlerSoruldu_ = true;
        akislar_.bekleyenleriSor();
    }
    if (d.hata && !d.yukleniyor) {
        // A failed reload: its note over the figures still shown.
        auto *bant = new QFrame(icerik_);
        bant->setObjectName(QStringLiteral("paketHataBandi"));
        bant->setStyleSheet(
            QStringLiteral("QFrame#paketHataBandi { background: %1; border: 1px solid %2; "
                           "border-radius: 10px; }")
                .arg(Tema::stilRengi(Tema::Palet::kirmizi50), Tema::stilRengi(Tema::Palet::kirmizi200)));
        auto *s = dpxYatayDuzen(bant, -1, {12, 8, 12, 8});
        s->addWidget(new IkonEtiketi(Ikon{0xf071}, 13, QColor::fromRgba(Tema::Palet::kirmizi600), bant));
        s->addWidget(yazi(djHataMetni(d.hata), Tema::Palet::kirmizi700, 13, false, bant), 1);
        s->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                   .eylem =
                                       [this] {
                                           tazele();
                                       }},
                                  bant));
        // The band goes above the summary. The cast relies on kur() having given icerik_ a
        // vertical layout, so a change of layout there must be followed here.
        static_cast<QVBoxLayout *>(icerik_->layout())->insertWidget(0, bant);
    }
}

// Expects yenile() to have disposed of the old content: it overwrites icerik_ without looking at
// it.
void DijitalPaketlerEkrani::kur(const DjPaketVerisi &v) {
    icerik_ = new QWidget(sayfa());
    icerik_->setObjectName(QStringLiteral("paketIcerik"));
    auto *dikey = dpxDikeyDuzen(icerik_, 14);

    // Worked out over all agreements, whatever the filter is, so the figures do not move when a
    // state is picked. Templates are not counted.
    const DjPaketOzeti o = DjPaketOzeti::hesapla(v.liste.anlasmalar);
    auto *ozet = new DjIzgara(220, 12);
    ozet->setObjectName(QStringLiteral("paketOzeti"));
    ozet->ekle(new DpxKpi({.simge = Ikon{0xf56c},
                           .ton = DpxRenk::mavi,
                           .baslik = QStringLiteral("Aktif Anlaşma"),
                           .deger = QString::number(o.aktif),
                           .birim = QStringLiteral("anlaşma")}));
    ozet->ekle(new DpxKpi({.simge = Ikon{0xf53a},
                           .ton = DpxRenk::yesil,
                           .baslik = QStringLiteral("Aylık Toplam"),
                           .deger = tl(o.aylik),
                           .birim = QStringLiteral("/ ay"),
                           .degerRengi = QColor::fromRgba(Tema::Palet::yesil700)}));
    // One overdue collection is enough to turn both the tile and its number red; with none the
    // tile is amber and the number keeps its normal colour.
    ozet->ekle(new DpxKpi(
        {.simge = Ikon{0xf017},
         .ton = o.geciken > 0 ? DpxRenk::kirmizi : DpxRenk::amber,
         .baslik = QStringLiteral("Tahsilatı Açık"),
         .deger = QString::number(o.acik),
         .birim = o.acikBirimi(),
         .degerRengi = o.geciken > 0 ? std::optional<QColor>(QColor::fromRgba(Tema::Palet::kirmizi600))
                                     : std::nullopt}));
    dikey->addWidget(ozet);

    // The agreements, filtered by state.
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 12, {14, 6, 14, 14});
    const QPointer<DijitalPaketlerEkrani> ben(this);
    // The filter is left out when there is nothing to filter, but it stays when a chosen state has
    // no agreements, so the user can get back to the others.
    if (!v.liste.anlasmalar.isEmpty()) {
        QList<DpxSecenek<QString>> s;
        for (const auto &[kod, ad] : djPaketSuzgecleri(v.liste.anlasmalar))
            s << DpxSecenek<QString>{kod, ad};
        auto *secim = new DpxMiniSecim<QString>(filtre_, s, [ben](const QString &k) {
            if (ben)
                ben->filtreSec(k);
        });
        secim->setObjectName(QStringLiteral("paketSuzgeci"));
        g->addWidget(secim, 0, Qt::AlignLeft);
    }
    auto *izgara = new DjIzgara(290, 12);
    izgara->setObjectName(QStringLiteral("anlasmalar"));
    for (const DjPaket &p : v.liste.anlasmalar)
        if (filtre_.isEmpty() || p.durum == filtre_)
            izgara->ekle(anlasmaKarti(p, v));
    // The empty grid has not been given to a layout yet, so it can be deleted at once. The text
    // tells a list with no agreements apart from a filter that matches none.
    if (izgara->karolar().isEmpty()) {
        delete izgara;
        g->addWidget(new DpxBos(Ikon{0xf56c}, v.liste.anlasmalar.isEmpty()
                                                  ? QStringLiteral("Henüz bir müşteri anlaşması eklenmemiş.")
                                                  : QStringLiteral("Bu durumda anlaşma yok.")));
    } else {
        g->addWidget(izgara);
    }
    // The count in the heading is that of all agreements, not of the cards the filter lets
    // through.
    dikey->addWidget(
        new DpxKart(new DpxKartBasligi(Ikon{0xf56c}, QColor::fromRgba(Tema::Palet::mavi600),
                                       QStringLiteral("Müşteri Anlaşmaları"),
                                       QStringLiteral("%1 anlaşma").arg(v.liste.anlasmalar.size())),
                    govde));

    auto *sGovde = new QWidget;
    auto *sg = dpxDikeyDuzen(sGovde, -1, {14, 6, 14, 14});
    if (v.liste.sablonlar.isEmpty()) {
        sg->addWidget(
            new DpxBos(Ikon{0xf24d}, QStringLiteral("Henüz şablon eklenmemiş.\nSık kullandığınız paketleri "
                                                    "şablon olarak kaydedin.")));
    } else {
        auto *si = new DjIzgara(250, 12);
        si->setObjectName(QStringLiteral("sablonlar"));
        for (const DjPaket &p : v.liste.sablonlar)
            si->ekle(sablonKarti(p));
        sg->addWidget(si);
    }
    dikey->addWidget(
        new DpxKart(new DpxKartBasligi(Ikon{0xf24d}, QColor::fromRgba(Tema::Palet::mor700),
                                       QStringLiteral("Paket Şablonları"),
                                       QStringLiteral("%1 şablon").arg(v.liste.sablonlar.size())),
                    sGovde));
    ustuneEkle(icerik_);
    yerlesimiTamamla();
}

QWidget *DijitalPaketlerEkrani::anlasmaKarti(const DjPaket &p, const DjPaketVerisi &v) {
    auto *kart = kartCercevesi(nullptr);
    kart->setProperty("paketId", p.id);
    auto *d = dpxDikeyDuzen(kart, 8, {14, 12, 14, 12});
    auto *ust = new QHBoxLayout;
    auto *adlar = new QVBoxLayout;
    adlar->addWidget(yazi(p.paketAdi.isEmpty() ? QStringLiteral("(adsız paket)") : p.paketAdi,
                          Tema::Palet::gri900, 14, true, kart));
    adlar->addWidget(yazi(p.cariAdi.trimmed().isEmpty() ? QStringLiteral("—") : p.cariAdi.trimmed(),
                          Tema::Palet::gri500, 12, false, kart));
    ust->addLayout(adlar, 1);
    auto *tahsil = pil(p.tahsilatDurumu.isEmpty() ? QStringLiteral("—")
                                                  : etiketi(v.tahsilatEtiketleri, p.tahsilatDurumu),
                       djTahsilatPilAnahtari(p.tahsilatDurumu), kart);
    tahsil->setToolTip(QStringLiteral("Tahsilat durumu"));
    ust->addWidget(tahsil, 0, Qt::AlignTop);
    d->addLayout(ust);
    ucretVeEtiketler(d, p, kart);
    // The parsed dates decide what is shown, and the stored text is formatted only when its date
    // could be read. With just a start the row reads as that day followed by "süresiz"; with just
    // an end a dash stands on the left; with neither there is no row.
    const std::optional<QDate> bas = djPaketTarihi(p.baslangicTarihi), bit = djPaketTarihi(p.bitisTarihi);
    if (bas || bit) {
        auto *tarih = new QHBoxLayout;
        tarih->addWidget(new IkonEtiketi(Ikon{0xf073}, 11, QColor::fromRgba(Tema::Palet::gri400), kart));
        tarih->addWidget(yazi((bas ? djPaketGun(p.baslangicTarihi) : QStringLiteral("—")) +
                                  QStringLiteral("  →  ") +
                                  (bit ? djPaketGun(p.bitisTarihi) : QStringLiteral("süresiz")),
                              Tema::Palet::gri500, 12, false, kart));
        if (djPaketSuresiDoldu(p, bugun_()))
            tarih->addWidget(yazi(QStringLiteral("Süresi doldu"), Tema::Palet::amber600, 12, true, kart));
        tarih->addStretch(1);
        d->addLayout(tarih);
    }
    auto *cizgi = new QFrame(kart);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::kartKenari)));
    d->addWidget(cizgi);
    auto *eylem = new QHBoxLayout;
    // Read once while the card is built. It need not be followed later, because a change in
    // mesguller_ redraws the screen and makes a new card.
    const bool mesgul = mesguller_->mesgul(p.id);
    const QPointer<DijitalPaketlerEkrani> ben(this);
    // Without the edit right the state is a plain pill, so it can still be read but not changed.
    if (djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit"))) {
        QList<DpxSecenek<QString>> s;
        bool bilinen = false;
        for (const auto &[kod, ad] : djAnlasmaDurumlari())
            bilinen = bilinen || kod == p.durum;
        // An unknown state gets its own entry in front, so the selector does not have to show a
        // state the agreement is not in.
        if (!bilinen)
            s << DpxSecenek<QString>{p.durum, p.durum};
        for (const auto &[kod, ad] : djAnlasmaDurumlari())
            s << DpxSecenek<QString>{kod, ad};
        // The record is captured by value: a redraw or a new read may replace the list that p
        // refers to while the action is still waiting for its answer.
        auto *secici = new DpxSecici<QString>(p.durum, s, [ben, p](const QString &yeni) {
            if (ben)
                ben->durumDegistir(p, yeni);
        });
        secici->setObjectName(QStringLiteral("anlasmaDurumu"));
        secici->setFixedWidth(130);
        secici->setEnabled(!mesgul);
        eylem->addWidget(secici);
    } else {
        eylem->addWidget(pil(etiketi(djAnlasmaDurumlari(), p.durum), djAnlasmaPilAnahtari(p.durum), kart));
    }
    // The controls are already disabled; the icon tells the user that this is because a write on
    // the record is running.
    if (mesgul) {
        auto *donen = new IkonEtiketi(Ikon{0xf110}, 12, QColor::fromRgba(Tema::Palet::gri400), kart);
        donen->setObjectName(QStringLiteral("paketMesgul"));
        eylem->addWidget(donen);
    }
    eylem->addStretch(1);
    if (djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit"))) {
        auto *duzenle = new DpxDugme({.simge = Ikon{0xf303},
                                      .eylem =
                                          [ben, p] {
                                              if (ben)
                                                  ben->form(p, false, std::nullopt);
                                          },
                                      .ipucu = QStringLiteral("Düzenle"),
                                      .ic = {8, 5, 8, 5}},
                                     kart);
        duzenle->setObjectName(QStringLiteral("paketDuzenle"));
        duzenle->setEnabled(!mesgul);
        eylem->addWidget(duzenle);
    }
    // Deleting has a right of its own, so a user may see the edit button without this one, or the
    // other way round.
    if (djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("delete"))) {
        auto *silDugmesi = new DpxDugme({.simge = Ikon{0xf1f8},
                                         .eylem =
                                             [ben, p] {
                                                 if (ben)
                                                     ben->sil(p);
                                             },
                                         .ipucu = QStringLiteral("Sil"),
                                         .ic = {8, 5, 8, 5}},
                                        kart);
        silDugmesi->setObjectName(QStringLiteral("paketSil"));
        silDugmesi->setEnabled(!mesgul);
        eylem->addWidget(silDugmesi);
    }
    d->addLayout(eylem);
    // An agreement in any state but "aktif" is drawn paler. That is looks alone; its controls work
    // as on an active one.
    djSolgun(kart, p.durum == u"aktif" ? 1.0 : 0.65);
    return kart;
}

QWidget *DijitalPaketlerEkrani::sablonKarti(const DjPaket &p) {
    auto *kart = kartCercevesi(nullptr);
    kart->setProperty("paketId", p.id);
    auto *d = dpxDikeyDuzen(kart, 8, {14, 12, 14, 12});
    d->addWidget(yazi(p.paketAdi.isEmpty() ? QStringLiteral("(adsız şablon)") : p.paketAdi,
                      Tema::Palet::gri900, 14, true, kart));
    ucretVeEtiketler(d, p, kart);
    const bool mesgul = mesguller_->mesgul(p.id);
    const QPointer<DijitalPaketlerEkrani> ben(this);
    auto *eylem = new QHBoxLayout;
    const bool duzenler = djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit"));
    // An agreement needs a client to belong to, so with no clients the template offers no button
    // to open one.
    const bool musteriVar = izleme_.durum().deger && !izleme_.durum().deger->cariler.isEmpty();
    if (duzenler && musteriVar) {
        auto *ac = new DpxDugme({.etiket = QStringLiteral("Anlaşma aç"),
                                 .eylem =
                                     [ben, p] {
                                         // The template goes in as the source and not as the
                                         // existing record, so the form opens a new agreement and
                                         // the template itself stays unchanged.
                                         if (ben)
                                             ben->form(std::nullopt, false, p);
                                     },
                                 .ic = {10, 5, 10, 5}},
                                kart);
        ac->setObjectName(QStringLiteral("anlasmaAc"));
        ac->setEnabled(!mesgul);
        eylem->addWidget(ac);
    }
    eylem->addStretch(1);
    // Captures by reference, which holds because the helper is called just while this card is
    // being built. The action handed in is moved into the button and outlives the helper.
    const auto ikon = [&](Ikon simge, const char *ipucu, const char *ad, std::function<void()> eylemi) {
        auto *b = new DpxDugme({.simge = simge,
                                .eylem = std::move(eylemi),
                                .ipucu = QString::fromUtf8(ipucu),
                                .ic = {8, 5, 8, 5}},
                               kart);
        b->setObjectName(QString::fromLatin1(ad));
        b->setEnabled(!mesgul);
        eylem->addWidget(b);
    };
    if (duzenler)
        ikon(Ikon{0xf303}, "Düzenle", "sablonDuzenle", [ben, p] {
            if (ben)
                ben->form(p, true, std::nullopt);
        });
    if (djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("delete")))
        ikon(Ikon{0xf1f8}, "Sil", "sablonSil", [ben, p] {
            if (ben)
                ben->sil(p);
        });
    d->addLayout(eylem);
    // A template card has no busy icon, so a running write is shown by fading the whole card to
    // half.
    djSolgun(kart, mesgul ? 0.5 : 1.0);
    return kart;
}

// The texts are taken by value because this coroutine goes on after the question is answered, when
// the caller's temporaries may be gone.
QCoro::Task<bool> DijitalPaketlerEkrani::sor(bool ikiKez, QString baslik, QString metin, QStringList maddeler,
                                             QString onay, bool tehlike) {
    // A question set from outside replaces both kinds of dialog and learns through ikiKez which
    // one it stands for.
    if (onay_)
        co_return co_await onay_(ikiKez);
    // The two-step question carries its own second text about payment records, so it suits the
    // deletion of an agreement and nothing else. tehlike plays no part on this path.
    if (ikiKez) {
        DjTehlikeliOnay a{.baslik = baslik,
                          .metin = metin,
                          .maddeler = maddeler,
                          .onayEtiketi = onay,
                          .ikinciMetin =
                              QStringLiteral("Bu anlaşmanın müşterisine ait ödeme kayıtları var. Anlaşmayı "
                                             "yine de silmek istiyor musunuz?"),
                          .ikinciOnayEtiketi = QStringLiteral("Evet, sil")};
        co_return co_await djTehlikeliOnay(this, std::move(a));
    }
    const DpxOnayAyari ayar{.metin = metin, .maddeler = maddeler, .tehlike = tehlike};
    co_return co_await dpxOnay(this, baslik, onay, ayar);
}

// The arguments select the case: mevcut edits that record, sablon alone starts a template, neither
// starts an agreement, and kaynak names the template a new agreement is filled from.
QCoro::Task<> DijitalPaketlerEkrani::form(std::optional<DjPaket> mevcut, bool sablon,
                                          std::optional<DjPaket> kaynak) {
    const std::optional<DjPaketVerisi> veri = izleme_.durum().deger;
    // The window needs the list's clients and templates.
    if (!veri)
        co_return;
    const QPointer<DijitalPaketlerEkrani> ben(this);
    // Only a new agreement is stopped here and led to the client profile. Templates have no
    // client, and an edited agreement already has its record.
    if (!mevcut && !sablon && veri->cariler.isEmpty()) {
        const QString neden = QStringLiteral("Anlaşma bir dijital müşteriye bağlanır. Müşteri Operasyonları "
                                             "ekranından profil açabilirsiniz.");
        co_await djOnceMusteriProfili(this, oturum_, neden);
        co_return;
    }
    Akis *f = &akis(mevcut ? mevcut->id : 0);
    DjPaketFormuDurumu d = DjPaketFormuDurumu::ac(*veri, mevcut, sablon, kaynak, bugun_());
    // A save of this record still open comes back with what it sent, to be settled first.
    if (f->asama() == YazmaAsamasi::belirsiz && f->govde())
        d.govdedenDoldur(*f->govde());
    const bool kaydedildi = co_await dijitalPaketFormu(this, oturum_, std::move(d), f);
    // The form can stay open for a long time, so the screen may be gone by now even though the
    // save succeeded.
    if (ben && kaydedildi)
        tazele();
}

// Sends a state change and turns its outcome into the row's answer: stored, or refused with a text
// for the user. An open outcome is not passed on as it is but looked up first.
QCoro::Task<SatirYaniti> DijitalPaketlerEkrani::durumGonder(qint64 id, Json govde) {
    const QPointer<DijitalPaketlerEkrani> ben(this);
    // The same flow the form uses for this record, so an open write left by one is seen by the
    // other.
    Akis &f = akis(id);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::Gonderim gonderim = istemci.gonderim<DjKayit>(
        [govde](const DijitalIstemci &c, QString kimlik) { return c.paketKaydet(govde, std::move(kimlik)); });
    std::optional<DjKayit> sonuc;
    SatirYaniti y;
    try {
        sonuc = co_await f.yaz(govde, std::move(gonderim));
    } catch (const std::exception &e) {
        // An exception is kept as text and does not end the method, since the flow may be left
        // with an open outcome that has to be looked up below.
        y.hata = djHataMetni(e);
    }
    if (!ben)
        co_return y;
    // No result alone is not enough to ask: a refused write has none either. Just the flow's
    // uncertain stage means that the server may have stored the change.
    if (!sonuc && f.asama() == YazmaAsamasi::belirsiz) {
        // Nobody knows whether it went: the list read again settles it before the card is free.
        const YazmaSorgusu s = co_await f.durumuSor();
        if (!ben)
            co_return y;
        // The list does not show the change, so the open write is dropped; kept, it would still
        // stand as unsettled when the record is next edited. When the query could not tell, the
        // write stays open.
        if (s == YazmaSorgusu::yok)
            co_await f.birak();
        if (!ben)
            co_return y;
        // The read-back gives no answer record, so an empty one marks success; further down just
        // its presence counts, not its contents.
        if (s == YazmaSorgusu::tamamlandi)
            sonuc = DjKayit{};
        else
            y.hata = s == YazmaSorgusu::yok
                         ? QStringLiteral("Sunucu anlaşma durumunu değiştirmedi.")
                         : QStringLiteral("Durum değişikliğinin sonucu öğrenilemedi; liste yeniden "
                                          "okunduğunda kartı tekrar deneyin.");
    }
    // Covers a refusal that came without an exception. A text set earlier is kept, as it says more
    // about what happened.
    if (!sonuc && y.hata.isEmpty() && f.hata())
        y.hata = djHataMetni(*f.hata());
    y.sonuc = sonuc ? SatirSonucu::kaydedildi : SatirSonucu::reddedildi;
    co_return y;
}

QCoro::Task<> DijitalPaketlerEkrani::durumDegistir(DjPaket paket, QString yeni) {
    // Picking the state the agreement already has would ask and write for nothing.
    if (yeni == paket.durum)
        co_return;
    const QPointer<DijitalPaketlerEkrani> ben(this);
    QString metin = paket.paketAdi;
    // Gives the package name, a dash and the client's name; a client name that is empty or just
    // spaces adds neither the dash nor the name.
    if (const QString c = paket.cariAdi.trimmed(); !c.isEmpty())
        metin += QStringLiteral(" — ") + c;
    const QStringList maddeler{
        QStringLiteral("Durum: %1 → %2")
            .arg(etiketi(djAnlasmaDurumlari(), paket.durum), etiketi(djAnlasmaDurumlari(), yeni)),
        QStringLiteral("Yalnız anlaşma kaydı güncellenir; ödeme ve içerik kayıtları değişmez.")};
    const bool tehlike = yeni == u"iptal";
    const qint64 id = paket.id;
    // Built from the card's copy of the record with just the state replaced, and before the
    // question, so a reload during the wait does not alter what is sent.
    const Json govde = djPaketGovdesi(paket, yeni);
    // The key is the record's id, the same as for a delete, so a running write of either kind
    // marks the same card busy.
    SatirEylemiAyari ayar{.anahtar = QString::number(paket.id),
                          .mesguller = mesguller_,
                          .sor =
                              [ben, metin, maddeler, tehlike] {
                                  return ben->sor(false, QStringLiteral("Anlaşma durumu değişsin mi?"), metin,
                                                  maddeler, QStringLiteral("Değiştir"), tehlike);
                              },
                          .gonder = [ben, id, govde] { return ben->durumGonder(id, govde); },
                          .basarili = QStringLiteral("Anlaşma durumu güncellendi"),
                          .hataBasligi = QStringLiteral("Durum değiştirilemedi"),
                          .tazele =
                              [ben] {
                                  if (ben)
                                      ben->tazele();
                              }};
    ayar.bildirimAlti = paket.paketAdi + QStringLiteral(": ") + etiketi(djAnlasmaDurumlari(), yeni);
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    // Declined, the selector shows the stored state again.
    if (ben && s == SatirSonucu::vazgecildi)
        yenile();
}

// Goes straight to the client without a write flow, so no body is kept and no read-back follows.
// The answer holds a value on success; without one the row counts as refused and the error text is
// passed on.
QCoro::Task<SatirYaniti> DijitalPaketlerEkrani::silGonder(qint64 id) {
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    QCoro::Task<DjYaniti<DjKayit>> gorev = djYanitiBekle(istemci.paketSil(id));
    DjYaniti<DjKayit> yanit = co_await std::move(gorev);
    SatirYaniti y;
    y.sonuc = yanit.deger ? SatirSonucu::kaydedildi : SatirSonucu::reddedildi;
    y.mesaj = yanit.deger ? yanit.deger->mesaj : QString();
    y.hata = yanit.hata;
    co_return y;
}

QCoro::Task<> DijitalPaketlerEkrani::sil(DjPaket paket) {
    // The button is disabled on a busy card, but this call may come from a card drawn before the
    // write began.
    if (mesguller_->mesgul(paket.id))
        co_return;
    const QPointer<DijitalPaketlerEkrani> ben(this);
    bool odemeli = false;
    // Templates belong to no client, so they skip the payment lookup and are asked about once.
    if (!paket.isSablon && paket.cariId > 0) {
        // An agreement whose client still has payment records asks twice.
        try {
            const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
            const QString durum;
            // The first page is enough, as the question is whether there are payments and not how
            // many.
            const DjOdemeSayfasi s = co_await odemeSayfasi(istemci, paket.cariId, durum, 1);
            // Either sign counts: a total above zero, or a record in the list even if the total
            // says zero.
            odemeli = s.kayitSayisi > 0 || !s.liste.odemeler.isEmpty();
        } catch (...) {
            odemeli = true; // not known: ask as if it had
        }
        // Tested after both ways out of the lookup, since the screen can close during the wait
        // whether the read succeeds or fails.
        if (!ben)
            co_return;
    }
    QString metin = paket.paketAdi;
    if (const QString c = paket.cariAdi.trimmed(); !paket.isSablon && !c.isEmpty())
        metin += QStringLiteral(" — ") + c;
    const QStringList maddeler =
        paket.isSablon
            ? QStringList{QStringLiteral("Şablon listeden kaldırılır; bu şablondan doldurulmuş anlaşmalar "
                                         "etkilenmez.")}
            : QStringList{QStringLiteral("Anlaşma listeden kaldırılır."),
                          QStringLiteral("Müşteri profili, ödeme ve içerik kayıtları değişmez.")};
    const QString baslik =
        paket.isSablon ? QStringLiteral("Şablon silinsin mi?") : QStringLiteral("Anlaşma silinsin mi?");
    const qint64 id = paket.id;
    // odemeli goes to sor() as ikiKez, so a client with payments, or one whose payments could not
    // be read, leads to the two-step question.
    SatirEylemiAyari ayar{
        .anahtar = QString::number(paket.id),
        .mesguller = mesguller_,
        .sor = [ben, odemeli, baslik, metin,
                maddeler] { return ben->sor(odemeli, baslik, metin, maddeler, QStringLiteral("Sil"), true); },
        .gonder = [ben, id] { return ben->silGonder(id); },
        .basarili = paket.isSablon ? QStringLiteral("Şablon silindi") : QStringLiteral("Anlaşma silindi"),
        .hataBasligi = QStringLiteral("Silinemedi"),
        .tazele =
            [ben] {
                if (ben)
                    ben->tazele();
            }};
    ayar.bildirimAlti = paket.paketAdi;
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    // The result is not needed: a declined delete has changed nothing on the card, unlike a
    // declined state change, where the selector must be set back.
    Q_UNUSED(s)
}

} // namespace tarvix
