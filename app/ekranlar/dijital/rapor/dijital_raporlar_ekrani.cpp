/*
 * Shows one agency report at a time as a table, for a chosen type and month, and saves it as CSV.
 * turSec and aySec change the choice, izle subscribes to the provider entry for sorgu(), and the
 * entry's signal runs ciz, which rebuilds all that lies under the header. bagimsizlar_, the types
 * that ignore the month, is shared by the query, the tabs and the month selector; an answer may
 * replace it, which happens after the running redraw has ended. csvAktar writes from its own copy
 * of the report and redraws before and after the save.
 */
#include "app/ekranlar/dijital/rapor/dijital_raporlar_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Above this many rows the table scrolls inside its card; exactly 200 rows still get a table at
// full height.
constexpr qsizetype kUzunRapor = 200;

// Both parameters are taken by value because a coroutine keeps them in its own frame; a reference
// could dangle once the read suspends. An empty month, which sorgu() gives for types that ignore
// it, is replaced by the current one so that the request carries a month in any case.
QCoro::Task<DjRapor> raporOku(DijitalIstemci istemci, std::pair<QString, QString> sorgu) {
    QString ay =
        sorgu.first.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM")) : sorgu.first;
    QString tur = sorgu.second;
    co_return co_await istemci.raporlar(std::move(ay), std::move(tur));
}

QLabel *yazi(const QString &metin, QRgb renk, qreal boyut = 12.4, bool kalin = false) {
    auto *l = new QLabel(metin);
    // Plain text, so a "<" or "&" in the string is shown as typed and not read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; %3")
                         .arg(Tema::stilRengi(renk))
                         .arg(boyut)
                         .arg(kalin ? QStringLiteral("font-weight: 700;") : QString()));
    return l;
}

QWidget *baglanti(const QString &metin, std::function<void()> eylem, QObject *) {
    return new DpxBaglanti(metin, std::move(eylem));
}

DpxYaziStili soluk() {
    return {.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri400)};
}

// Gives the tone name that DpxPill::pillRenkleri turns into colours, for example "gecikti" to
// "cikis". A code missing from the table gets "muted", so a status added later still shows a pill.
// The table is built once, on the first call.
QString tonu(const QString &kod) {
    static const QHash<QString, QString> k{{QStringLiteral("tahsil_edildi"), QStringLiteral("giris")},
                                           {QStringLiteral("yayinlandi"), QStringLiteral("giris")},
                                           {QStringLiteral("raporlandi"), QStringLiteral("giris")},
                                           {QStringLiteral("aktif"), QStringLiteral("giris")},
                                           {QStringLiteral("onaylandi"), QStringLiteral("giris")},
                                           {QStringLiteral("gecikti"), QStringLiteral("cikis")},
                                           {QStringLiteral("hata"), QStringLiteral("cikis")},
                                           {QStringLiteral("reddedildi"), QStringLiteral("cikis")},
                                           {QStringLiteral("bekliyor"), QStringLiteral("fire")},
                                           {QStringLiteral("musteri_onayi"), QStringLiteral("fire")},
                                           {QStringLiteral("musteri_onayinda"), QStringLiteral("fire")},
                                           {QStringLiteral("duraklatildi"), QStringLiteral("fire")},
                                           {QStringLiteral("ic_kontrol"), QStringLiteral("fire")},
                                           {QStringLiteral("planlandi"), QStringLiteral("transfer")},
                                           {QStringLiteral("tamamlandi"), QStringLiteral("transfer")},
                                           {QStringLiteral("metin"), QStringLiteral("transfer")},
                                           {QStringLiteral("tasarim"), QStringLiteral("transfer")},
                                           {QStringLiteral("icerik_fikri"), QStringLiteral("transfer")},
                                           {QStringLiteral("devam"), QStringLiteral("transfer")}};
    return k.value(kod, QStringLiteral("muted"));
}

// Builds the cell for one row and column by the column's type. An absent text, number or date
// becomes a pale dash and does not go through the formatters. ilk marks the first column, which is
// emphasised like a vurgulu one so that each row has a visible heading.
DpxHucre hucre(const Json &satir, const DjRaporKolonu &k, const QString &tur, bool ilk) {
    switch (k.tip) {
    case DjRaporTipi::metin: {
        const QString m = djMetin(satir, k);
        if (m.isEmpty())
            return DpxHucre::metin(QStringLiteral("—"), soluk());
        DpxYaziStili stil{.enFazlaSatir = 2};
        if (k.vurgulu || ilk) {
            stil.agirlik = QFont::DemiBold;
            stil.renk = QColor::fromRgba(Tema::Palet::gri900);
        }
        return DpxHucre::metin(m, stil);
    }
    case DjRaporTipi::tutar:
    case DjRaporTipi::sayi: {
        // The raw value is fetched once and formatted by type: tutar goes through tl as money,
        // sayi through djSayiMetni as a bare number.
        const std::optional<Json> h = djHam(satir, k);
        if (!h)
            return DpxHucre::metin(QStringLiteral("—"), soluk());
        return k.tip == DjRaporTipi::tutar ? DpxHucre(tl(crD(*h))) : DpxHucre(djSayiMetni(crD(*h)));
    }
    case DjRaporTipi::tarih: {
        const QString m = djMetin(satir, k);
        if (m.isEmpty())
            return DpxHucre::metin(QStringLiteral("—"), soluk());
        if (k.isaretli)
            return DpxHucre::metin(
                tarihSaat(m), {.agirlik = QFont::Bold, .renk = QColor::fromRgba(Tema::Palet::kirmizi600)});
        return DpxHucre(tarihSaat(m));
    }
    case DjRaporTipi::durum: {
        QString etiket = djDurumEtiketi(satir, k);
        const QString kod = djDurumKodu(satir);
        if (etiket.isEmpty())
            etiket = QStringLiteral("—");
        // The collections report takes its pill from the payment code, so a status looks here as
        // that code draws it; the other reports use the tones of tonu. An empty label has become a
        // dash by now, so the pill is not blank.
        if (tur == u"tahsilat")
            return DpxHucre::pill(djOdemeDurumPiliVerisi(kod, etiket));
        const auto [arka, yazi] = DpxPill::pillRenkleri(tonu(kod));
        return DpxHucre::pill({.metin = etiket, .arka = arka, .yazi = yazi});
    }
    }
    // Reached only by a column type without a case above, which then leaves an empty cell.
    return {};
}

} // namespace

// The lambda keeps a reference to the container, so oturum must outlive this provider. The client
// is looked up at each load and not once here.
DijitalRaporSaglayici::DijitalRaporSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<std::pair<QString, QString>, DjRapor>(
          [&oturum](std::pair<QString, QString> sorgu) {
              return raporOku(dijitalIstemciProvider(oturum), sorgu);
          },
          &djYenidenDene) {}

// Takes the loader from outside while keeping the same retry rule, so reports can be supplied
// without a session's client.
DijitalRaporSaglayici::DijitalRaporSaglayici(Yukleyici yukleyici)
    : SaglayiciAilesi<std::pair<QString, QString>, DjRapor>(std::move(yukleyici), &djYenidenDene) {}

DijitalRaporSaglayici &dijitalRaporProvider(Kapsayici &oturum) {
    return oturum.al<DijitalRaporSaglayici>();
}

// The order matters: bugun_ is set in the initialiser list because buAy() calls it, and csv_ has
// to exist before izle(), whose redraw sets the button's label and state without a null check.
DijitalRaporlarEkrani::DijitalRaporlarEkrani(Kapsayici &oturum, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), bugun_([] { return QDate::currentDate(); }),
      bagimsizlar_(djVarsayilanBagimsizlar()) {
    setObjectName(QStringLiteral("DijitalRaporlarEkrani"));
    ay_ = buAy();
    // The callbacks hold this guarded pointer and test it, since a button, a refresh or a timer
    // may call them when the screen is already deleted.
    const QPointer<DijitalRaporlarEkrani> ben(this);
    csv_ = new DpxDugme({.etiket = QStringLiteral("CSV olarak kaydet"),
                         .simge = Ikon{0xf6dd},
                         .eylem =
                             [ben] {
                                 if (ben)
                                     ben->csvAktar();
                             },
                         .ipucu = QStringLiteral("Açık raporu Excel'de açılabilen CSV dosyasına kaydeder")});
    csv_->setObjectName(QStringLiteral("csvKaydet"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("raporlar"), {csv_}));
    tazelemeAyarla([ben] {
        if (ben)
            ben->tazele();
    });
    izle();
}

DijitalRaporlarEkrani::~DijitalRaporlarEkrani() = default;

// Swaps the source of "today" and goes back to that day's month, so a month chosen earlier is
// dropped. ay_ is worked out after the swap, as buAy() reads the new source.
void DijitalRaporlarEkrani::bugunAyarla(std::function<QDate()> bugun) {
    bugun_ = std::move(bugun);
    ay_ = buAy();
    izle();
}

QString DijitalRaporlarEkrani::buAy() const {
    return bugun_().toString(QStringLiteral("yyyy-MM"));
}

// The key of the provider entry. A type bound to the month gives ("2025-03", type); a type in
// bagimsizlar_ gives ("", type), so all months share one entry and a change of month causes no new
// read.
std::pair<QString, QString> DijitalRaporlarEkrani::sorgu() const {
    return {bagimsizlar_.contains(tur_) ? QString() : ay_, tur_};
}

// Moves the subscription only when the key has changed, but redraws in both cases: the month label
// may differ under the same key, and an entry that is loaded already may send no signal.
void DijitalRaporlarEkrani::izle() {
    const std::pair<QString, QString> s = sorgu();
    if (!izleme_.gecerli() || izleme_.anahtar() != s) {
        // The old entry may live on in the provider, and without this its later changes would
        // still redraw the screen.
        if (izleme_.gecerli())
            disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
        izleme_ = dijitalRaporProvider(oturum_).izle(s);
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalRaporlarEkrani::ciz);
    }
    ciz();
}

void DijitalRaporlarEkrani::turSec(const QString &tur) {
    if (tur == tur_)
        return;
    tur_ = tur;
    izle();
}

// Takes the month as given; the limit ahead is kept by the state of the next button in aySecici.
void DijitalRaporlarEkrani::aySec(const QString &ay) {
    if (ay == ay_)
        return;
    ay_ = ay;
    izle();
}

// Asks again only for the query on show; the new state reaches the screen through the signal
// connected in izle.
void DijitalRaporlarEkrani::tazele() {
    dijitalRaporProvider(oturum_).yenile(sorgu());
}

// Either source is enough: the loaded report's own flag, or the known set, which also answers
// while no report is there yet.
bool DijitalRaporlarEkrani::tumZamanlar(const DjRapor *rapor) const {
    return (rapor && rapor->ayBagimsiz) || bagimsizlar_.contains(tur_);
}

// Draws the whole content anew from the provider's state. A report at hand stays visible during a
// re-read or after a failed one; the state card appears only when there is none.
void DijitalRaporlarEkrani::ciz() {
    const SaglayiciDurumu<DjRapor> &d = izleme_.durum();
    const DjRapor *rapor = d.deger ? &*d.deger : nullptr;
    // The refresh mark needs an old report to sit on; a first load is shown by the card instead.
    yenileniyorAyarla(d.yukleniyor && rapor);
    if (rapor) {
        if (std::optional<QSet<QString>> yeni = djBagimsizlariOku(rapor->ham, bagimsizlar_)) {
            // After this frame: the query of a type that changed sides is read once more.
            const QPointer<DijitalRaporlarEkrani> ben(this);
            // Deferred because izle() may replace izleme_ and run ciz again, while d and rapor in
            // this call still point into its state.
            QTimer::singleShot(0, this, [ben, kume = *yeni] {
                // Several redraws can queue the same set before the first timer runs; the later
                // ones find it in place and stop, which also ends the cycle of answer, change and
                // redraw.
                if (!ben || ben->bagimsizlar_ == kume)
                    return;
                // If the open type has just joined the set, the key goes from ("2025-03", type) to
                // ("", type) and izle() must subscribe anew. If only another type moved, the key
                // is equal.
                const std::pair<QString, QString> onceki = ben->sorgu();
                ben->bagimsizlar_ = kume;
                // The same query keeps its card (a long report is not laid out again); only the
                // tabs' pills and the month selector change.
                if (ben->sorgu() == onceki)
                    ben->ustuKur();
                else
                    ben->izle();
            });
        }
    }
    csv_->setEtiket(kaydediliyor_ ? QStringLiteral("Kaydediliyor") : QStringLiteral("CSV olarak kaydet"));
    // Off without rows, and off during a save so that no second one starts.
    csv_->setEnabled(rapor && !rapor->satirlar.isEmpty() && !kaydediliyor_);
    if (icerik_) {
        // Deleted later and not at once, because this redraw can come from a click on an arrow or
        // tab inside icerik_, and that button is still busy with its signal. The pointers are
        // cleared together, since ustYeri_ and tablo_ lie inside it.
        icerik_->deleteLater();
        icerik_ = nullptr;
        ustYeri_ = nullptr;
        tablo_ = nullptr;
    }
    icerik_ = new QWidget(sayfa());
    icerik_->setObjectName(QStringLiteral("raporIcerik"));
    auto *dikey = dpxDikeyDuzen(icerik_, 14);
    // The selector and the tabs get a holder of their own so that ustuKur can renew them without
    // touching the report card.
    ustYeri_ = new QWidget(icerik_);
    dpxDikeyDuzen(ustYeri_, 14);
    dikey->addWidget(ustYeri_);
    ustuKur();
    if (!rapor) {
        const QPointer<DijitalRaporlarEkrani> ben(this);
        // While a read is running no error is passed on, so a failure from an earlier attempt is
        // not shown beside the new one.
        dikey->addWidget(new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [ben] {
            if (ben)
                ben->tazele();
        }));
    } else {
        dikey->addWidget(raporKarti(*rapor));
    }
    ustuneEkle(icerik_);
    yerlesimiTamamla();
}

void DijitalRaporlarEkrani::ustuKur() {
    if (!ustYeri_)
        return;
    // Direct children are enough, as their own children go with them. On a call from ciz the
    // holder is new and this finds nothing; on a call from the timer it clears the previous
    // selector and tabs.
    for (QWidget *w : ustYeri_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->deleteLater();
    const SaglayiciDurumu<DjRapor> &d = izleme_.durum();
    ustYeri_->layout()->addWidget(aySecici(tumZamanlar(d.deger ? &*d.deger : nullptr)));
    ustYeri_->layout()->addWidget(sekmeler());
}

// Builds the month row in two layers: secici holds the arrows, the title and the link, and satir
// holds secici and the note. Only the inner one is dimmed, so the note that explains it stays
// readable.
QWidget *DijitalRaporlarEkrani::aySecici(bool tumZaman) {
    const QPointer<DijitalRaporlarEkrani> ben(this);
    auto *satir = new QWidget;
    satir->setObjectName(QStringLiteral("aySecici"));
    auto *s = dpxYatayDuzen(satir, 10);
    auto *secici = new QWidget;
    auto *ss = dpxYatayDuzen(secici, 6);
    auto *onceki = new DpxDugme({.simge = Ikon{0xf053},
                                 .eylem =
                                     [ben] {
                                         if (ben)
                                             ben->aySec(dijital::djAyKaydir(ben->ay_, -1));
                                     },
                                 .ipucu = QStringLiteral("Önceki ay"),
                                 .ic = {10, 6, 10, 6}});
    onceki->setObjectName(QStringLiteral("oncekiAy"));
    ss->addWidget(onceki);
    auto *baslik = yazi(ayBasligi(ay_), Tema::Palet::gri900, 14, true);
    baslik->setObjectName(QStringLiteral("ayBasligi"));
    baslik->setMinimumWidth(130);
    baslik->setAlignment(Qt::AlignCenter);
    ss->addWidget(baslik);
    // One year ahead is the last month to reach: in 2025-03 the limit is "2026-03", so the button
    // works in 2026-02 and is off in 2026-03. The text comparison holds because both are year
    // first with a two-digit month. Going back has no limit.
    const QString sinir = dijital::djAyKaydir(buAy(), 12);
    auto *sonraki = new DpxDugme({.simge = Ikon{0xf054},
                                  .eylem =
                                      [ben] {
                                          if (ben)
                                              ben->aySec(dijital::djAyKaydir(ben->ay_, 1));
                                      },
                                  .ipucu = QStringLiteral("Sonraki ay"),
                                  .ic = {10, 6, 10, 6}});
    sonraki->setObjectName(QStringLiteral("sonrakiAy"));
    sonraki->setEnabled(ay_ < sinir);
    ss->addWidget(sonraki);
    // The way back is offered only when another month is open.
    if (ay_ != buAy()) {
        auto *buAyDugmesi = baglanti(
            QStringLiteral("Bu ay"),
            [ben] {
                if (ben)
                    ben->aySec(ben->buAy());
            },
            this);
        buAyDugmesi->setObjectName(QStringLiteral("buAy"));
        ss->addWidget(buAyDugmesi);
    }
    if (tumZaman) {
        secici->setEnabled(false);
        secici->setToolTip(QStringLiteral("Bu rapor seçilen aydan bağımsızdır"));
        // The effect belongs to secici once it is set and is deleted with it.
        auto *e = new QGraphicsOpacityEffect(secici);
        e->setOpacity(0.45);
        secici->setGraphicsEffect(e);
    }
    s->addWidget(secici);
    if (tumZaman) {
        auto *not_ = yazi(QStringLiteral("Bu rapor tüm zamanları kapsar; ay seçimi uygulanmaz."),
                          Tema::Palet::gri500, 12);
        not_->setObjectName(QStringLiteral("tumZamanNotu"));
        s->addWidget(not_);
    }
    s->addStretch(1);
    return satir;
}

// Makes one tab per entry of djRaporTurleri(), in that order, so a tab's index is also the index
// of its type when clicked. If tur_ is not in the list, the first tab is marked.
QWidget *DijitalRaporlarEkrani::sekmeler() {
    QList<DpxSekme> liste;
    int secili = 0;
    const QList<DjRaporTuru> &turler = djRaporTurleri();
    for (int i = 0; i < turler.size(); ++i) {
        const DjRaporTuru &t = turler.at(i);
        DpxSekme s{.etiket = t.etiket, .simge = t.ikon, .anahtar = t.anahtar};
        if (bagimsizlar_.contains(t.anahtar))
            s.rozet = QStringLiteral("Tüm zamanlar");
        liste << s;
        if (t.anahtar == tur_)
            secili = i;
    }
    const QPointer<DijitalRaporlarEkrani> ben(this);
    auto *serit = new DpxSekmeSeridi(liste, secili, [ben](int i) {
        if (ben && i >= 0 && i < djRaporTurleri().size())
            ben->turSec(djRaporTurleri().at(i).anahtar);
    });
    serit->setObjectName(QStringLiteral("raporSekmeleri"));
    for (QAbstractButton *b : serit->dugmeler())
        if (bagimsizlar_.contains(b->objectName().mid(6)))
            b->setToolTip(QStringLiteral("Bu rapor seçilen aydan bağımsızdır"));
    return serit;
}

// Shows three boxes with the collected, pending and overdue sums. A total sent with the report
// wins, even when it is 0; one that is absent or null is added up from the rows with the matching
// status. Two "gecikti" rows of 100 and 250 give 350 under Geciken.
QWidget *DijitalRaporlarEkrani::tahsilatOzeti(const DjRapor &rapor) {
    const Json toplamlar = djToplamlar(rapor);
    struct Kutu {
        const char *etiket, *anahtar, *kod;
        QRgb renk;
    };
    static const Kutu kKutular[] = {
        {"Tahsil edilen", "tahsil_edilen", "tahsil_edildi", Tema::Palet::yesil700},
        {"Bekleyen", "bekleyen", "bekliyor", Tema::Palet::amber600},
        {"Geciken", "geciken", "gecikti", Tema::Palet::kirmizi600}};
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("tahsilatOzeti"));
    auto *s = dpxYatayDuzen(w, 12, {0, 0, 0, 4});
    for (const Kutu &k : kKutular) {
        double tutar = 0;
        if (const auto it = toplamlar.find(k.anahtar); it != toplamlar.end() && !it->is_null()) {
            tutar = crD(*it);
        } else {
            for (const Json &r : rapor.satirlar)
                if (djDurumKodu(r) == QLatin1String(k.kod))
                    tutar += crD(r.is_object() ? r.value("tutar", Json()) : Json());
        }
        auto *kutu = new QFrame;
        kutu->setObjectName(QStringLiteral("ozet:") + QLatin1String(k.anahtar));
        kutu->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                .arg(kutu->objectName(), Tema::stilRengi(Tema::Palet::gri50),
                     Tema::stilRengi(Tema::Palet::gri200)));
        auto *ks = dpxDikeyDuzen(kutu, 2, {12, 8, 12, 8});
        ks->addWidget(yazi(QString::fromUtf8(k.etiket), Tema::Palet::gri500, 11.5));
        auto *deger = yazi(tl(tutar), k.renk, 16, true);
        deger->setObjectName(QStringLiteral("deger"));
        ks->addWidget(deger);
        s->addWidget(kutu);
    }
    s->addStretch(1);
    s->addWidget(baglanti(
        QStringLiteral("Ödeme ve Tahsilat →"),
        [this] { ekranaGit(oturum_, QStringLiteral("/dijital-operasyonlar/odemeler")); }, this));
    return w;
}

// Puts the report in a card: the collections summary when it applies, then the table with its
// totals, or the empty message when there are no rows or no columns to show. The header carries
// the record count, and the month only if the report is bound to one.
QWidget *DijitalRaporlarEkrani::raporKarti(const DjRapor &rapor) {
    const bool tumZaman = tumZamanlar(&rapor);
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 12, {14, 6, 14, 14});
    if (rapor.tur == u"tahsilat" && !rapor.satirlar.isEmpty())
        g->addWidget(tahsilatOzeti(rapor));
    const QList<DjRaporKolonu> kolonlar = djRaporKolonlari(rapor.tur, rapor.satirlar);
    if (!rapor.satirlar.isEmpty() && !kolonlar.isEmpty()) {
        QList<DpxSutun> sutunlar;
        qreal enAz = 0;
        for (const DjRaporKolonu &k : kolonlar) {
            sutunlar << (k.genislik ? DpxSutun::sabit(k.etiket, *k.genislik, k.sayisal())
                                    : DpxSutun::esnek(k.etiket, k.esnek, k.sayisal()));
            // Adds up the narrowest readable width: a fixed column counts its own width, a
            // flexible one 150, and each gets 16 more. A fixed 120 and one flexible column make
            // 136 + 166 = 302, below the floor of 600 that is used then.
            enAz += k.genislik.value_or(150) + 16;
        }
        std::optional<DpxSatir> alt;
        // Without a column to add up there is no totals row at all.
        if (std::any_of(kolonlar.begin(), kolonlar.end(),
                        [](const DjRaporKolonu &k) { return k.toplanir; })) {
            DpxSatir satir;
            // The label goes into the first column that is not summed and later ones stay blank,
            // so the cells keep in step with the columns. Text, amount and date over 12 rows give
            // "Toplam (12)", the sum and an empty cell. If all columns are summed, there is no
            // label.
            bool etiketli = false;
            for (const DjRaporKolonu &k : kolonlar) {
                if (k.toplanir) {
                    const double t = djToplamDeger(rapor, k);
                    satir << DpxHucre(k.tip == DjRaporTipi::tutar ? tl(t) : djSayiMetni(t));
                } else if (!etiketli) {
                    satir << DpxHucre(QStringLiteral("Toplam (%1)").arg(rapor.satirlar.size()));
                    etiketli = true;
                } else {
                    satir << DpxHucre();
                }
            }
            alt = satir;
        }
        tablo_ = new DpxTablo(sutunlar, std::max<qreal>(600, enAz));
        tablo_->setObjectName(QStringLiteral("raporTablosu"));
        // The table calls the builder later, as rows are needed, when the report behind the
        // reference may have been replaced. The lambda therefore owns copies; a QList copy shares
        // its data, so this costs little.
        const QList<Json> satirlar = rapor.satirlar;
        const QString tur = rapor.tur;
        tablo_->satirKurucuAyarla(
            int(satirlar.size()),
            [satirlar, kolonlar, tur](int i) {
                DpxSatir s;
                s.reserve(kolonlar.size());
                for (int j = 0; j < kolonlar.size(); ++j)
                    s << hucre(satirlar.at(i), kolonlar.at(j), tur, j == 0);
                return s;
            },
            alt);
        // A long report scrolls inside its card: a table as tall as all its rows would make and
        // measure every row at once, where this one makes only those that come into view.
        if (satirlar.size() > kUzunRapor) {
            tablo_->kendiKaydirirAyarla(true);
            // A table that scrolls by itself no longer gets its height from its rows, so it is
            // given one.
            tablo_->setMinimumHeight(600);
        }
        g->addWidget(tablo_);
    } else {
        auto *bos = new DpxBos(djRaporIkonu(rapor.tur), djRaporBosMetni(rapor.tur, tumZaman));
        bos->setObjectName(QStringLiteral("raporBos"));
        g->addWidget(bos);
    }
    auto *sag = new QWidget;
    auto *ss = dpxYatayDuzen(sag, 8);
    if (tumZaman) {
        const auto [arka, yazi_] = DpxPill::pillRenkleri(QStringLiteral("transfer"));
        auto *rozet = new DpxPill({.metin = QStringLiteral("Tüm zamanlar"), .arka = arka, .yazi = yazi_});
        rozet->setObjectName(QStringLiteral("tumZamanlarRozeti"));
        rozet->setToolTip(QStringLiteral("Bu rapor seçilen aydan bağımsızdır"));
        ss->addWidget(rozet);
    }
    auto *sayi = yazi(QStringLiteral("%1 kayıt").arg(rapor.satirlar.size()), Tema::Palet::gri500, 12);
    sayi->setObjectName(QStringLiteral("kayitSayisi"));
    ss->addWidget(sayi);
    auto *baslik = new DpxKartBasligi(djRaporIkonu(rapor.tur), QColor::fromRgba(Tema::Palet::mavi600),
                                      djRaporTurAdi(rapor.tur), tumZaman ? QString() : ayBasligi(ay_), sag);
    auto *kart = new DpxKart(baslik, govde);
    kart->setObjectName(QStringLiteral("raporKarti"));
    return kart;
}

// Asks for a path, writes the file and reports the outcome. It ends quietly when a save is
// running, no report is loaded or no path is chosen. After each point where the user may have
// closed the screen, ben is tested before a member is touched.
QCoro::Task<> DijitalRaporlarEkrani::csvAktar() {
    if (kaydediliyor_)
        co_return;
    const SaglayiciDurumu<DjRapor> &d = izleme_.durum();
    if (!d.deger)
        co_return;
    // The file is made from the report at hand: a re-read meanwhile does not change it.
    const DjRapor rapor = *d.deger;
    const QList<DjRaporKolonu> kolonlar = djRaporKolonlari(rapor.tur, rapor.satirlar);
    const QString ad = djRaporDosyaAdi(rapor.tur, tumZamanlar(&rapor), ay_);
    const QPointer<DijitalRaporlarEkrani> ben(this);
    const QString secilen = yolSor_ ? yolSor_(ad) : dpxCsvYoluSor(this, ad);
    // The screen can be gone by the time the path is answered; an empty path means that nothing
    // was chosen.
    if (!ben || secilen.isEmpty())
        co_return;
    const QString yol = djCsvUzantili(secilen);
    // Set before the redraw, which reads it for the button's label and state.
    kaydediliyor_ = true;
    ciz();
    QString hata;
    {
        const QByteArray bayt = djRaporCsvMetni(rapor, kolonlar).toUtf8();
        // QSaveFile writes to a temporary file and puts it in place only on commit(). If opening,
        // writing or committing fails, an existing file at that path is kept, and the first error
        // is the one reported.
        QSaveFile dosya(yol);
        if (!dosya.open(QIODevice::WriteOnly))
            hata = dosya.errorString();
        else if (dosya.write(bayt) != bayt.size())
            hata = dosya.errorString();
        else if (!dosya.commit())
            hata = dosya.errorString();
    }
    if (ben) {
        if (hata.isEmpty()) {
            dpxBildirim(window(), QStringLiteral("CSV kaydedildi"), {.alt = yol});
        } else if (hata_) {
            hata_(QStringLiteral("CSV kaydedilemedi"), hata);
        } else {
            const QString baslik = QStringLiteral("CSV kaydedilemedi");
            co_await dpxHata(this, baslik, hata);
        }
    }
    // Tested again because the wait for the error dialog may have outlasted the screen. The flag
    // falls only here, so the button stays off until that dialog is closed.
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    ciz();
}

} // namespace tarvix
