/*
 * Builds the widgets once in kur and writes the whole state into them in guncelle, which runs
 * after construction, after ayarla brings something new and when the advanced row is toggled. User
 * input takes the other way: a widget's callback makes a changed copy of sorgu_ and passes it
 * through uygula to the owner's onFiltre_. sorgu_ itself is not touched there; a change becomes
 * visible once the owner answers with ayarla. The three text boxes share one timer and are applied
 * together.
 */
#include "app/ekranlar/fatura/fat_filtre_cubugu.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using D = FatListeSorgusu::Degisiklik;

// The trailing underscore is needed because "not" is an operator word in C++. The label starts
// empty and wraps; callers set the text.
QLabel *not_(QWidget *ust, QRgb renk) {
    auto *e = dpxDuzEtiket(QString(), ust);
    e->setFont(dpxYazi(12));
    e->setWordWrap(true);
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

// Drops the time of day; empty or unreadable text gives no date.
std::optional<QDate> gun(const QString &metin) {
    if (const std::optional<QDateTime> t = crTarihOku(metin))
        return t->date();
    return std::nullopt;
}

} // namespace

// Keeps a picker able to show the query's value even while the options lack it: with only "A"
// offered and deger "B", the list is all, "A", "B", the last labelled with its bare code. An empty
// deger is the all item, so it adds nothing.
QList<DpxSecenek<QString>> FatFiltreCubugu::secenekleri(const QList<FatKodEtiket> &secenekler,
                                                        const QString &hepsi, const QString &deger) {
    QList<DpxSecenek<QString>> l{{QString(), hepsi}};
    bool var = false;
    for (const FatKodEtiket &k : secenekler) {
        l.append({k.kod, k.etiket});
        var = var || k.kod == deger;
    }
    if (!deger.isEmpty() && !var)
        l.append({deger, deger});
    return l;
}

// "2024-03-05" splits into three parts and becomes "05.03.2024". Empty text gives a single part
// and comes back unchanged. The parts are not checked to be numbers.
QString FatFiltreCubugu::gunAyYil(const QString &metin) {
    const QStringList p = metin.split(u'-');
    return p.size() == 3 ? p[2] + u'.' + p[1] + u'.' + p[0] : metin;
}

// gelismis_ reads the member sorgu_, which is declared before it and so already filled; the
// parameter has been moved from by then. A query that arrives with a creation date opens the
// advanced row, so that the active filter can be seen.
FatFiltreCubugu::FatFiltreCubugu(FatListeSorgusu sorgu, std::function<void(const FatListeSorgusu &)> onFiltre,
                                 QWidget *ust)
    : QWidget(ust), sorgu_(std::move(sorgu)),
      gelismis_(!sorgu_.olusturmaBas.isEmpty() || !sorgu_.olusturmaBit.isEmpty()),
      onFiltre_(std::move(onFiltre)), zamanlayici_(new QTimer(this)) {
    zamanlayici_->setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, about 20 ms here.
    zamanlayici_->setTimerType(Qt::PreciseTimer);
    zamanlayici_->setInterval(kYazmaBeklemesiMs);
    connect(zamanlayici_, &QTimer::timeout, this, &FatFiltreCubugu::metinleriUygula);
    // The timer must exist before kur, whose boxes get callbacks that start it, and kur must come
    // before guncelle, which uses every widget without a null check.
    kur();
    guncelle();
}

// Text still waiting for the timer is dropped with the bar, not applied.
FatFiltreCubugu::~FatFiltreCubugu() {
    zamanlayici_->stop();
}

bool FatFiltreCubugu::yaziliyor() const {
    return zamanlayici_->isActive();
}

// Called once, from the constructor. The callbacks capture this and read sorgu_ when they fire, so
// each change builds on the latest query given to ayarla, not on the one the bar was built with.
void FatFiltreCubugu::kur() {
    // The bar draws its own card: its rows wrap, and a wrapping row needs the height for its width
    // all the way up.
    QWidget *govde = this;
    auto *dikey = dpxDikeyDuzen(govde, 8, {12, 10, 12, 10});
    ustSatir_ = new QWidget(govde);
    auto *sarma = new SarmaliDuzen(8, 8, false, ustSatir_);
    sarma->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    dikey->addWidget(ustSatir_);

    cari_ = new DpxDugme({.simge = Ikon{0xf00d},
                          .birincil = true,
                          .eylem = [this] { uygula(sorgu_.kopya(D{.cariId = 0})); },
                          .ipucu = QStringLiteral("Cari süzgecini kaldır")});
    cari_->setObjectName(QStringLiteral("fat-filtre-cari"));
    sarma->addWidget(cari_);

    // Makes one text box and puts it in the wrapping row. The callback ignores the new text,
    // because metinleriUygula reads all three boxes itself.
    const auto metinKutusu = [this, sarma](const QString &ipucu, const QString &ad, int genislik,
                                           bool ikonlu) {
        DpxGirdi::Ayar a;
        a.ipucu = ipucu;
        if (ikonlu)
            a.onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor::fromRgba(Tema::Palet::gri400));
        a.degisti = [this](const QString &) {
            metinDegisti();
        };
        a.enter = [this] {
            metinleriUygula();
        };
        auto *g = new DpxGirdi(std::move(a));
        g->setObjectName(ad);
        g->setFixedWidth(genislik);
        sarma->addWidget(g);
        return g;
    };
    q_ = metinKutusu(QStringLiteral("Fatura no ya da ünvan ara… (Ctrl+F)"), QStringLiteral("fatura-arama"),
                     280, true);
    q_->setMetin(sorgu_.q);
    no_ = metinKutusu(QStringLiteral("Fatura No"), QStringLiteral("fat-filtre-no"), 130, false);
    no_->setMetin(sorgu_.faturaNo);
    // The hint is chosen once, while the bar is built: the sender for "gelen", the recipient for
    // any other yon.
    vkn_ = metinKutusu(sorgu_.yon == u"gelen" ? QStringLiteral("Gönderen VKN / ünvan")
                                              : QStringLiteral("Alıcı VKN / ünvan"),
                       QStringLiteral("fat-filtre-vkn"), 180, false);
    vkn_->setMetin(sorgu_.vkn);

    // Both notes have fixed texts; guncelle just shows or hides them.
    sinirliNot_ = not_(ustSatir_, Tema::Palet::gri500);
    sinirliNot_->setText(QStringLiteral("Diğer süzgeçler sunucu güncellenince açılır."));
    sarma->addWidget(sinirliNot_);
    cariNot_ = not_(ustSatir_, Tema::Palet::amber700);
    cariNot_->setText(QStringLiteral(
        "Cari süzgeci sunucu güncellenince uygulanır; liste şimdilik tüm faturaları gösteriyor."));
    sarma->addWidget(cariNot_);

    // A picker starts without items or value; guncelle fills those whose options come with
    // secenekler_. The period and sort pickers have fixed items, set here in kur.
    const auto secici = [this, sarma](const QString &ad, int genislik,
                                      std::function<void(const QString &)> degisti) {
        auto *s = new DpxSecici<QString>(std::nullopt, {}, std::move(degisti));
        s->setObjectName(ad);
        s->setFixedWidth(genislik);
        sarma->addWidget(s);
        return s;
    };
    tip_ = secici(QStringLiteral("fat-filtre-tip"), 130,
                  [this](const QString &v) { uygula(sorgu_.kopya(D{.tip = v})); });
    senaryo_ = secici(QStringLiteral("fat-filtre-senaryo"), 150,
                      [this](const QString &v) { uygula(sorgu_.kopya(D{.senaryo = v})); });
    // Picking a status also widens the period to "tumu", so that matches outside the current
    // period are found. Going back to all statuses leaves the period as it is. The approval picker
    // below works the same way.
    durum_ = secici(QStringLiteral("fat-filtre-durum"), 160, [this](const QString &v) {
        uygula(v.isEmpty() ? sorgu_.kopya(D{.durum = QString()})
                           : sorgu_.kopya(D{.donem = QStringLiteral("tumu"), .durum = v}));
    });
    onay_ = secici(QStringLiteral("fat-filtre-onay"), 150, [this](const QString &v) {
        uygula(v.isEmpty() ? sorgu_.kopya(D{.onay = QString()})
                           : sorgu_.kopya(D{.donem = QStringLiteral("tumu"), .onay = v}));
    });
    kaynak_ = secici(QStringLiteral("fat-filtre-kaynak"), 140,
                     [this](const QString &v) { uygula(sorgu_.kopya(D{.kaynak = v})); });
    // The period is not left empty: an empty choice falls back to "bu_ay".
    donem_ = secici(QStringLiteral("fat-filtre-donem"), 170, [this](const QString &v) {
        uygula(sorgu_.kopya(D{.donem = v.isEmpty() ? QStringLiteral("bu_ay") : v}));
    });
    QList<DpxSecenek<QString>> donemler;
    for (const auto &[k, e] : FatListeSorgusu::donemler())
        donemler.append({k, e});
    donem_->setOgeler(donemler);

    // One setter serves both actions: a picked day arrives as crGun's text, a cleared box as an
    // empty string. The lambdas hold ata by value because they outlive this call.
    const auto tarih = [this](const QString &yer, const QString &baslik,
                              std::function<void(const QString &)> ata) {
        FinTarihKutusu::Ayar a;
        a.yerTutucu = yer;
        a.baslik = baslik;
        a.sec = [ata](const QDate &g) {
            ata(crGun(g));
        };
        a.temizle = [ata] {
            ata(QString());
        };
        auto *t = new FinTarihKutusu(std::move(a));
        t->setFixedWidth(140);
        return t;
    };
    faturaBas_ = tarih(QStringLiteral("Başlangıç"), QStringLiteral("Fatura tarihi — başlangıç"),
                       [this](const QString &v) { uygula(sorgu_.kopya(D{.faturaBas = v})); });
    faturaBit_ = tarih(QStringLiteral("Bitiş"), QStringLiteral("Fatura tarihi — bitiş"),
                       [this](const QString &v) { uygula(sorgu_.kopya(D{.faturaBit = v})); });
    sarma->addWidget(faturaBas_);
    sarma->addWidget(faturaBit_);
    aralik_ = not_(ustSatir_, Tema::Palet::gri500);
    aralik_->setObjectName(QStringLiteral("fat-filtre-aralik"));
    sarma->addWidget(aralik_);

    // This changes the view, not the query: closing the row leaves its creation dates and sorting
    // in force.
    gelismisDugme_ = new DpxDugme({.simge = Ikon{0xf1de}, .eylem = [this] {
                                       gelismis_ = !gelismis_;
                                       guncelle();
                                   }});
    gelismisDugme_->setObjectName(QStringLiteral("fat-filtre-gelismis"));
    sarma->addWidget(gelismisDugme_);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .simge = Ikon{0xf00d}, .eylem = [this] {
                                 temizle();
                             }});
    temizle_->setObjectName(QStringLiteral("fat-filtre-temizle"));
    sarma->addWidget(temizle_);

    gelismisSatir_ = new QWidget(govde);
    auto *g = dpxYatayDuzen(gelismisSatir_, 8);
    const auto etiket = [this](const QString &m) {
        QLabel *e = not_(gelismisSatir_, Tema::Palet::gri600);
        e->setText(m);
        // not_ turns wrapping on; these short captions must stay on one line beside their fields.
        e->setWordWrap(false);
        return e;
    };
    g->addWidget(etiket(QStringLiteral("Oluşturma tarihi:")));
    olusturmaBas_ = tarih(QStringLiteral("Başlangıç"), QStringLiteral("Oluşturma — başlangıç"),
                          [this](const QString &v) { uygula(sorgu_.kopya(D{.olusturmaBas = v})); });
    olusturmaBit_ = tarih(QStringLiteral("Bitiş"), QStringLiteral("Oluşturma — bitiş"),
                          [this](const QString &v) { uygula(sorgu_.kopya(D{.olusturmaBit = v})); });
    g->addWidget(olusturmaBas_);
    g->addWidget(olusturmaBit_);
    g->addSpacing(12);
    g->addWidget(etiket(QStringLiteral("Sıralama:")));
    // As with the period, an empty choice becomes a real value, here "olusturma_azalan".
    siralama_ = new DpxSecici<QString>(std::nullopt, {}, [this](const QString &v) {
        uygula(sorgu_.kopya(D{.siralama = v.isEmpty() ? QStringLiteral("olusturma_azalan") : v}));
    });
    siralama_->setObjectName(QStringLiteral("fat-filtre-siralama"));
    siralama_->setFixedWidth(190);
    QList<DpxSecenek<QString>> siralamalar;
    for (const auto &[k, e] : FatListeSorgusu::siralamalar())
        siralamalar.append({k, e});
    siralama_->setOgeler(siralamalar);
    g->addWidget(siralama_);
    g->addStretch(1);
    dikey->addWidget(gelismisSatir_);
}

void FatFiltreCubugu::ayarla(const FatListeSorgusu &sorgu, const std::optional<FatSecenekler> &secenekler,
                             bool sinirli, const QString &cariEtiketi, const QDate &bugun) {
    // Must be computed before the assignments below, which would make every comparison true. Equal
    // inputs skip guncelle, so the pickers' items are not rebuilt for nothing.
    const bool ayni = sorgu == sorgu_ && secenekler == secenekler_ && sinirli == sinirli_ &&
                      cariEtiketi == cariEtiketi_ && bugun == bugun_;
    bugun_ = bugun;
    sorgu_ = sorgu;
    secenekler_ = secenekler;
    sinirli_ = sinirli;
    cariEtiketi_ = cariEtiketi;
    if (!ayni)
        guncelle();
}

// Writes the complete state each time, so it can be called after any change. In the limited mode
// (sinirli_) the search box stays, joined by the notes, and the other filters are hidden.
void FatFiltreCubugu::guncelle() {
    // Stands in until the server's options arrive. It is a local so that the reference s stays
    // valid to the end of the function.
    const FatSecenekler varsayilan = FatSecenekler::json(Json::object());
    const FatSecenekler &s = secenekler_ ? *secenekler_ : varsayilan;
    const FatListeSorgusu &q = sorgu_;
    const bool normal = !sinirli_;
    // A box being typed in keeps what the user types.
    if (!q_->odakta() && q_->metin() != q.q)
        q_->setMetin(q.q);
    if (!no_->odakta() && no_->metin() != q.faturaNo)
        no_->setMetin(q.faturaNo);
    if (!vkn_->odakta() && vkn_->metin() != q.vkn)
        vkn_->setMetin(q.vkn);

    cari_->setVisible(normal && q.cariId > 0);
    // Without a label the id is shown: cariId 42 reads "Cari: #42".
    cari_->setEtiket(QStringLiteral("Cari: ") +
                     (cariEtiketi_.isEmpty() ? u'#' + QString::number(q.cariId) : cariEtiketi_));
    no_->setVisible(normal);
    vkn_->setVisible(normal);
    sinirliNot_->setVisible(!normal);
    cariNot_->setVisible(!normal && q.cariId > 0);

    // For each of these pickers the items go in before the value, so that the value has an item to
    // match.
    tip_->setOgeler(secenekleri(s.tipler, QStringLiteral("Tüm tipler"), q.tip));
    tip_->setDeger(q.tip);
    senaryo_->setOgeler(secenekleri(s.senaryolar, QStringLiteral("Tüm senaryolar"), q.senaryo));
    senaryo_->setDeger(q.senaryo);
    durum_->setOgeler(secenekleri(s.durumlar, QStringLiteral("Tüm durumlar"), q.durum));
    durum_->setDeger(q.durum);
    // The approval states come as bare codes, so their labels are looked up here instead of
    // through secenekleri.
    QList<DpxSecenek<QString>> onaylar{{QString(), QStringLiteral("İç onay: tümü")}};
    for (const QString &d : s.onayDurumlari)
        onaylar.append({d, fatOnayEtiketi(d)});
    onay_->setOgeler(onaylar);
    onay_->setDeger(q.onay);
    kaynak_->setOgeler(secenekleri(s.kaynaklar, QStringLiteral("Tüm kaynaklar"), q.kaynak));
    kaynak_->setDeger(q.kaynak);
    donem_->setDeger(q.donem);
    siralama_->setDeger(q.siralama);
    // The list's type is spelled out because the pointers have different classes and no common
    // type could be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{tip_, senaryo_, durum_, kaynak_, donem_, gelismisDugme_})
        w->setVisible(normal);
    // Internal approval is offered for incoming invoices alone.
    onay_->setVisible(normal && q.yon == u"gelen");

    // "ozel" swaps the read-only range text for the two date boxes, so the two are not shown
    // together.
    const bool ozel = q.donem == u"ozel";
    faturaBas_->setVisible(normal && ozel);
    faturaBit_->setVisible(normal && ozel);
    faturaBas_->tarihAyarla(gun(q.faturaBas));
    faturaBit_->tarihAyarla(gun(q.faturaBit));
    // The range is counted from bugun_, not from the clock, and is hidden when the period has no
    // start.
    const auto [bas, bit] = q.faturaAraligi(bugun_);
    aralik_->setVisible(normal && !ozel && !bas.isEmpty());
    aralik_->setText(gunAyYil(bas) + QStringLiteral(" – ") + gunAyYil(bit));

    gelismisDugme_->setEtiket(gelismis_ ? QStringLiteral("Gelişmiş ▲") : QStringLiteral("Gelişmiş ▼"));
    temizle_->setVisible(normal && q.filtreVar());
    gelismisSatir_->setVisible(normal && gelismis_);
    olusturmaBas_->tarihAyarla(gun(q.olusturmaBas));
    olusturmaBit_->tarihAyarla(gun(q.olusturmaBit));
    // Showing and hiding changes how the row wraps, so its height has to be asked for again.
    ustSatir_->updateGeometry();
}

// An unchanged query is not reported, which saves the owner a needless reload.
void FatFiltreCubugu::uygula(const FatListeSorgusu &yeni) {
    if (yeni == sorgu_ || !onFiltre_)
        return;
    // The callback may lead to this bar being destroyed; the local copy keeps the function object
    // alive until it returns.
    const auto onFiltre = onFiltre_;
    onFiltre(yeni);
}

void FatFiltreCubugu::metinDegisti() {
    // Starting a running timer restarts it: keys at 0 and 300 ms apply once, at 700 ms.
    zamanlayici_->start();
}

// Runs on the timeout and on Enter; stopping first keeps Enter from being followed by a second
// run. As the texts are trimmed, a space typed after "abc" equals the current query and reports
// nothing.
void FatFiltreCubugu::metinleriUygula() {
    zamanlayici_->stop();
    // Designated initialisers must follow the order in which Degisiklik declares its fields.
    uygula(sorgu_.kopya(
        D{.faturaNo = no_->metin().trimmed(), .q = q_->metin().trimmed(), .vkn = vkn_->metin().trimmed()}));
}

// Empties the boxes itself, because guncelle would leave the focused one alone. Unlike uygula it
// reports even when the query was already clear.
void FatFiltreCubugu::temizle() {
    zamanlayici_->stop();
    q_->setMetin(QString());
    no_->setMetin(QString());
    vkn_->setMetin(QString());
    if (onFiltre_) {
        const auto onFiltre = onFiltre_;
        onFiltre(sorgu_.temiz());
    }
}

void FatFiltreCubugu::aramayaOdaklan() {
    q_->alan()->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next key replaces it.
    q_->alan()->selectAll();
}

void FatFiltreCubugu::paintEvent(QPaintEvent *) {
    fatKartZemini(this);
}

} // namespace tarvix
