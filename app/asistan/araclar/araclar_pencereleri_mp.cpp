/*
 * Works out what a marketplace sale leaves as profit and shows it as a row-by-row breakdown.
 * MpFiyatAraci gathers the inputs, hands them to karHesapla through hesap(), and its ciz()
 * replaces the result area with a KarDokumPaneli or a warning. Choosing a marketplace fills in its
 * stored rates from a coroutine once the data has come. The two buttons work backwards, from a
 * wanted profit to a price, and write that price into the sales field. uyari_ links the steps:
 * while it holds text, ciz() shows the warning in place of the breakdown.
 */
#include "app/asistan/araclar/araclar_hesap.h"
#include "app/asistan/araclar/araclar_ortak.h"
#include "app/asistan/araclar/araclar_pencereleri.h"
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix::araclar {

namespace {

// Sets the look of a breakdown row: duz is normal weight on white, ara is bold on grey, and net is
// bold in green or red by the sign of the net profit.
enum class SatirTur { duz, ara, net };

// A dashed 1 px line between the breakdown's rows.
class KesikCizgi : public QWidget {
public:
    KesikCizgi() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // Dash and gap are equally wide and stretched to fill the row: a width of 62 gives 10
        // dashes and parts of 3.1 px. The lower bound of 1 avoids a division by zero when the
        // widget is narrower than 6 px.
        const int adet = std::max(1, width() / 6);
        const qreal parca = qreal(width()) / (adet * 2);
        for (int i = 0; i < adet; ++i)
            p.fillRect(QRectF(i * 2 * parca, 0, parca, 1), QColor::fromRgba(Tema::Palet::gri300));
    }
};

// Plain text format is set so that a label or amount is shown as it stands, even if it contains
// characters that look like markup.
QLabel *yazi(const QString &metin, qreal boy, QFont::Weight kalinlik, QRgb renk) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(boy, kalinlik));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

// The keys are used to look up the settings in AraclarVeri::pazaryerleri, so they must match the
// keys there. The empty key (nothing chosen) and "_" (values typed by hand) are the exceptions:
// pazaryeriSec() stops before any lookup for them.
const QList<DpxSecenek<QString>> &pazaryerleri() {
    static const QList<DpxSecenek<QString>> liste{
        {QString(), QStringLiteral("— Seçiniz —")},
        {QStringLiteral("ty"), QStringLiteral("Trendyol")},
        {QStringLiteral("hb"), QStringLiteral("Hepsiburada")},
        {QStringLiteral("n11"), QStringLiteral("n11")},
        {QStringLiteral("pttavm"), QStringLiteral("PTT AVM")},
        {QStringLiteral("pazarama"), QStringLiteral("Pazarama")},
        {QStringLiteral("trendruum"), QStringLiteral("Trendruum")},
        {QStringLiteral("_"), QStringLiteral("Diğer / elle")},
    };
    return liste;
}

} // namespace

// The sign of x is dropped and a minus put in front, so 12 and -12 both show as minus 12. Callers
// pass a deduction as a positive number; a value whose sign matters has to be tested before the
// call.
QString karEksi(double x) {
    return QStringLiteral("\u2212") + tl(std::fabs(x));
}

// Builds the balloon as one HTML string from the same KarSonuc as the panel. The sign of kdvFarki
// picks the wording: at -15 the last row is "Devreden KDV" with 15, while at 0 or above it is
// "Ödenecek KDV".
QString karMahsupBalonu(const KarSonuc &s) {
    // The three-argument form of arg() replaces the markers in one pass, so a percent sign
    // followed by a digit inside a label or value is not taken for a marker. The style, %3, is
    // used for both cells.
    auto satir = [](const QString &etiket, const QString &deger, bool kalin = false) {
        const QString b = kalin ? QStringLiteral("font-weight:700;") : QString();
        return QStringLiteral(
                   "<tr><td style='%3padding-right:12px'>%1</td><td align='right' style='%3'>%2</td></tr>")
            .arg(etiket.toHtmlEscaped(), deger.toHtmlEscaped(), b);
    };
    QString html = QStringLiteral("<div style='width:258px'><b>KDV MAHSUPLAŞMASI</b><table width='100%'>");
    html += satir(QStringLiteral("Satıştan tahsil edilen"), QStringLiteral("+") + tl(s.satisKdv));
    html += satir(QStringLiteral("Alıştan (maliyet)"), QStringLiteral("−") + tl(s.alisKdv));
    html += satir(QStringLiteral("Komisyondan"), QStringLiteral("−") + tl(s.komisyonKdv));
    html += satir(QStringLiteral("Kargodan"), QStringLiteral("−") + tl(s.kargoKdv));
    // Tests the expense itself, not its VAT, just as the panel does, so the row appears in both
    // places or in neither.
    if (s.ekMasraf > 0)
        html += satir(QStringLiteral("Ek masraftan"), QStringLiteral("−") + tl(s.ekMasrafKdv));
    html += QStringLiteral("</table><hr/><table width='100%'>");
    html += satir(s.kdvFarki < 0 ? QStringLiteral("Devreden KDV") : QStringLiteral("Ödenecek KDV"),
                  tl(std::fabs(s.kdvFarki)), true);
    html += QStringLiteral("</table><p>");
    html += aracNotMetni(
        s.kdvFarki < 0
            ? QStringLiteral("İndirilecek KDV tahsil edilenden fazla — bu tutar **kaybedilmez**, sonraki "
                             "dönemden mahsup edilir ve kâra **eklenir**.")
            : QStringLiteral("Komisyon ve kargo birer **hizmet faturasıdır**; KDV oranları ürünün "
                             "oranından ayrıdır."));
    return html + QStringLiteral("</p></div>");
}

// Builds the panel once from a finished result; for new figures the caller makes a new panel.
// satirlar_ and ozet_ keep the texts of the rows and of the summary line as they are shown.
KarDokumPaneli::KarDokumPaneli(const KarSonuc &s, double komisyonOrani, QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this, 8);
    QFrame *kutu = aracCercevesi(QStringLiteral("karDokum"), Tema::Palet::beyaz, Tema::Palet::gri200, 10);
    auto *satirlar = dpxDikeyDuzen(kutu, 0, {0, 4, 0, 4});
    // Must be set before the rows are added, because the VAT row passes balon_ to its info button.
    balon_ = karMahsupBalonu(s);
    auto ekle = [&](const QString &etiket, const QString &deger, SatirTur tur, const QString &not_ = {},
                    bool balonlu = false) {
        // The dashed line goes above each row but the first. This relies on satirlar_ being
        // appended to after the test.
        if (!satirlar_.isEmpty())
            satirlar->addWidget(new KesikCizgi);
        satirlar_.append({etiket, deger});
        auto *satir = new QFrame;
        // A net profit of exactly 0 counts as not negative and so gets the green colours.
        const bool eksi = s.netKar < 0;
        QRgb zemin = Tema::Palet::beyaz, etiketRengi = Tema::Palet::gri600, degerRengi = Tema::Palet::gri900;
        if (tur == SatirTur::ara) {
            zemin = Tema::Palet::gri50;
            etiketRengi = Tema::Palet::gri800;
        } else if (tur == SatirTur::net) {
            zemin = eksi ? Tema::Palet::kirmizi50 : Tema::Palet::yesil50;
            degerRengi = eksi ? Tema::Palet::kirmizi600 : Tema::Palet::yesil700;
            etiketRengi = degerRengi;
        }
        satir->setStyleSheet(QStringLiteral("QFrame { background: %1; }").arg(Tema::stilRengi(zemin)));
        auto *yatay = dpxYatayDuzen(satir, 6, {14, 7, 14, 7});
        const QFont::Weight kalinlik = tur == SatirTur::duz ? QFont::Normal : QFont::Bold;
        yatay->addWidget(yazi(etiket, 12.5, kalinlik, etiketRengi));
        if (!not_.isEmpty())
            yatay->addWidget(yazi(not_, 11, QFont::Normal, Tema::Palet::gri400));
        if (balonlu) {
            auto *b = new AracIpucuYuvarlak(balon_, 16, true);
            b->setAccessibleName(QStringLiteral("KDV mahsuplaşma dökümü"));
            b->setObjectName(QStringLiteral("karMahsupBalonu"));
            yatay->addWidget(b);
        }
        yatay->addStretch(1);
        yatay->addWidget(yazi(deger, 12.5, kalinlik, degerRengi));
        satirlar->addWidget(satir);
    };
    ekle(QStringLiteral("Satış (KDV dahil)"), tl(s.satis), SatirTur::duz);
    ekle(QStringLiteral("Maliyet (KDV dahil)"), karEksi(s.maliyet), SatirTur::duz);
    // A rate of 0 leaves the bracket out of the label; with 20 it names the rate as %20. The
    // amount comes from the result, not from this rate.
    ekle(komisyonOrani != 0 ? QStringLiteral("Komisyon (%") + sayi(komisyonOrani) + QStringLiteral(")")
                            : QStringLiteral("Komisyon"),
         karEksi(s.komisyon), SatirTur::duz);
    ekle(QStringLiteral("Kargo"), karEksi(s.kargo), SatirTur::duz);
    if (s.ekMasraf > 0)
        ekle(QStringLiteral("Ek masraf"), karEksi(s.ekMasraf), SatirTur::duz);
    ekle(QStringLiteral("Ara kâr"), tl(s.araKar), SatirTur::ara, QStringLiteral("(vergi öncesi)"));
    // A negative difference adds to the profit, so it is turned round and shown with a plus: -15
    // becomes +15. Zero or more is a deduction. This is the same split as in the balloon, and the
    // two must agree.
    if (s.kdvFarki < 0)
        ekle(QStringLiteral("Devreden KDV"), QStringLiteral("+") + tl(-s.kdvFarki), SatirTur::duz, {}, true);
    else
        ekle(QStringLiteral("Ödenecek KDV"), karEksi(s.kdvFarki), SatirTur::duz, {}, true);
    ekle(QStringLiteral("E-Ticaret Stopajı (%") + sayi(s.stopajOrani) + QStringLiteral(")"),
         karEksi(s.stopaj), SatirTur::duz);
    ekle(QStringLiteral("NET KÂR"), tl(s.netKar), SatirTur::net);
    dizi->addWidget(kutu);

    // minFiyat is optional; when the calculation finds no such price, a dash is shown in its
    // place.
    ozet_ = {{QStringLiteral("Kâr Marjı"), QStringLiteral("%") + sayi(s.marj)},
             {QStringLiteral("Min. Fiyat"), s.minFiyat ? tl(*s.minFiyat) : QStringLiteral("—")},
             {QStringLiteral("Net Satış"), tl(s.netSatis)},
             {QStringLiteral("Net Maliyet"), tl(s.netMaliyet)}};
    // Created without a parent and handed over to the panel's layout by addLayout() below.
    auto *alt = dpxYatayDuzen(nullptr, 18);
    for (qsizetype i = 0; i < ozet_.size(); ++i) {
        // The first entry, the margin, is coloured by the sign of the net profit, so it matches
        // the NET KÂR row. The other three stay dark.
        const QRgb renk =
            i == 0 ? (s.netKar < 0 ? Tema::Palet::kirmizi600 : Tema::Palet::yesil700) : Tema::Palet::gri900;
        // arg() applies to the middle literal alone. The value is joined on afterwards, so the
        // percent sign in a margin such as %12 cannot be mistaken for a marker.
        auto *l = new QLabel(ozet_.at(i).first.toHtmlEscaped() +
                             QStringLiteral(" <b style='color:%1'>").arg(Tema::stilRengi(renk)) +
                             ozet_.at(i).second.toHtmlEscaped() + QStringLiteral("</b>"));
        l->setTextFormat(Qt::RichText);
        l->setFont(dpxYazi(12.5));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
        alt->addWidget(l);
    }
    alt->addStretch(1);
    dizi->addLayout(alt);
}

struct MpFiyatAraci::Alanlar {
    DpxSecici<QString> *pazaryeri = nullptr;
    // Number fields by key, such as "komisyon" or "satis". The same key with "mp-" in front is the
    // field's objectName.
    QMap<QString, AracSayi *> sayilar;
};

// ciz() comes last because it needs the fields that hesap() reads as well as sonucYeri_, where it
// puts the result.
MpFiyatAraci::MpFiyatAraci(AraclarVeriSaglayici *veri, QWidget *ust)
    : QWidget(ust), veri_(veri), a_(std::make_unique<Alanlar>()) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    // Creates a number field and enters it in a_->sayilar under its key, from where alan() fetches
    // it. Within the constructor this lambda hides the free function sayi().
    auto sayi = [this](const QString &anahtar, const QString &metin, bool ham = false, bool kalin = false,
                       const QString &ipucu = {}) {
        AracSayi::Ayar ayar;
        ayar.metin = metin;
        ayar.ham = ham;
        ayar.kalin = kalin;
        ayar.ipucu = ipucu;
        // Rates in percent, the target margin with a minus too; the rest are amounts in ₺.
        static const QStringList oranlar{QStringLiteral("urunKdv"), QStringLiteral("komisyon"),
                                         QStringLiteral("giderKdv"), QStringLiteral("stopaj")};
        // The rule is chosen by key, and a key that is neither "hedef" nor in the list gets the
        // amount rule. A new percentage field therefore has to be added to oranlar as well.
        ayar.kural = anahtar == QLatin1String("hedef") ? aracOranKurali(100, true)
                     : oranlar.contains(anahtar)       ? aracOranKurali()
                                                       : aracTutarKurali();
        // Every number field but the target redraws (which clears the warning).
        if (anahtar != QLatin1String("hedef"))
            ayar.degisti = [this](const QString &) {
                uyari_.clear();
                ciz();
            };
        auto *s = new AracSayi(std::move(ayar));
        s->setObjectName(QStringLiteral("mp-") + anahtar);
        a_->sayilar.insert(anahtar, s);
        return s;
    };
    a_->pazaryeri =
        new DpxSecici<QString>(QString(), pazaryerleri(), [this](const QString &k) { pazaryeriSec(k); });
    a_->pazaryeri->setObjectName(QStringLiteral("mp-pazaryeri"));
    bilgi_ = yazi(QString(), 11, QFont::Normal, Tema::Palet::gri500);
    bilgi_->setWordWrap(true);
    bilgi_->hide();
    auto *pazaryeriAlani = aracAlan(QStringLiteral("Pazaryeri"), a_->pazaryeri, {}, false, bilgi_);
    const QList<QWidget *> ustAlanlar{
        pazaryeriAlani,
        aracAlan(QStringLiteral("Maliyet (KDV dahil) ₺"),
                 sayi(QStringLiteral("maliyet"), QStringLiteral("0"))),
        aracAlan(QStringLiteral("Ürün KDV Oranı %"), sayi(QStringLiteral("urunKdv"), QStringLiteral("20"))),
        aracAlan(QStringLiteral("Komisyon %"), sayi(QStringLiteral("komisyon"), QStringLiteral("20"))),
        aracAlan(QStringLiteral("Kargo (KDV dahil) ₺"), sayi(QStringLiteral("kargo"), QStringLiteral("0"))),
        aracAlan(QStringLiteral("Ek Masraf (KDV dahil) ₺"),
                 sayi(QStringLiteral("ekMasraf"), QStringLiteral("0"))),
        aracAlan(QStringLiteral("Gider KDV %"), sayi(QStringLiteral("giderKdv"), QStringLiteral("20")),
                 QStringLiteral(
                     "Komisyon ve kargo birer hizmet faturasıdır; KDV oranı ürününkinden ayrıdır (genel "
                     "oran %20).")),
        aracAlan(QStringLiteral("E-Ticaret Stopajı %"), sayi(QStringLiteral("stopaj"), QStringLiteral("1")),
                 QStringLiteral("KDV hariç satış matrahı üzerinden kesilir.")),
    };
    dizi->addWidget(aracIzgara(ustAlanlar, {4, 4, 4, 4, 4, 4, 4, 4}));
    auto *cizgi = new QFrame;
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    dizi->addWidget(cizgi);

    // The field takes the spare width, and the button is aligned to the bottom so that it stands
    // level with the input and not with the label above it.
    auto yanYana = [](QWidget *alan, QWidget *dugme) {
        auto *kap = new QWidget;
        auto *yatay = dpxYatayDuzen(kap, 8);
        yatay->addWidget(alan, 1);
        yatay->addWidget(dugme, 0, Qt::AlignBottom);
        return kap;
    };
    auto *minDugme = new DpxDugme({.etiket = QStringLiteral("Min. Fiyat"),
                                   .eylem = [this] { minFiyat(); },
                                   .ipucu = QStringLiteral("Net kârın sıfırlandığı fiyat")});
    minDugme->setObjectName(QStringLiteral("mp-min"));
    auto *hedefDugme =
        new DpxDugme({.etiket = QStringLiteral("Fiyatı Bul"), .birincil = true, .eylem = [this] {
                          hedefBul();
                      }});
    hedefDugme->setObjectName(QStringLiteral("mp-hedef-bul"));
    AracSayi *hedef = sayi(QStringLiteral("hedef"), QString(), true, false, QStringLiteral("örn. 25"));
    const QList<QWidget *> alt{
        yanYana(aracAlan(QStringLiteral("Satış Fiyatı (KDV dahil) ₺"),
                         sayi(QStringLiteral("satis"), QStringLiteral("0"), false, true), {}, true),
                minDugme),
        yanYana(aracAlan(QStringLiteral("Hedef Kâr Marjı %"), hedef), hedefDugme),
    };
    dizi->addWidget(aracIzgara(alt, {6, 6}, true));
    sonucYeri_ = dpxDikeyDuzen();
    dizi->addLayout(sonucYeri_);
    dizi->addStretch(1);
    ciz();
}

// Alanlar is complete only in this source file, and the unique_ptr must see the full type to
// delete it, so the destructor has to be defined here and not in the header.
MpFiyatAraci::~MpFiyatAraci() = default;

// An unknown key gives a null pointer, and the callers here use the result without a test. Keys
// must therefore be spelled as in the constructor.
AracSayi *MpFiyatAraci::alan(const QString &anahtar) const {
    return a_->sayilar.value(anahtar);
}

// isHidden() is true only when the label itself was hidden. isVisible() would also be false while
// the window is not yet on screen, and the text would then be lost to the caller.
QString MpFiyatAraci::bilgi() const {
    return bilgi_->isHidden() ? QString() : bilgi_->text();
}

// The target margin is left out: the breakdown does not need it, so a half-typed target must not
// block the result. hedefBul() checks that field itself.
bool MpFiyatAraci::okunur() const {
    for (const AracSayi *a : a_->sayilar)
        if (a->objectName() != QLatin1String("mp-hedef") && !a->okunur())
            return false;
    return true;
}

// A field without a number counts as 0 here, so callers test okunur() first if the figures are to
// be shown or written back. With a target margin given, the result can also carry hedefFiyat.
KarSonuc MpFiyatAraci::hesap(std::optional<double> hedef) const {
    auto d = [this](const char *anahtar) {
        return alan(QLatin1String(anahtar))->deger().value_or(0);
    };
    return karHesapla(d("satis"), d("maliyet"), d("urunKdv"), d("komisyon"), d("kargo"), d("ekMasraf"),
                      d("giderKdv"), d("stopaj"), taban_, hedef);
}

// Replaces the result widget on each call. Unreadable input comes first, then a warning already
// set, and the breakdown only when neither applies. uyari_ outlives the redraw, so a caller that
// wants the breakdown back must clear it first.
void MpFiyatAraci::ciz() {
    if (sonuc_) {
        sonucYeri_->removeWidget(sonuc_);
        sonuc_->deleteLater();
    }
    // When the old result was a breakdown, dokum_ pointed to the widget just given up for
    // deletion; it stays null unless a new panel is made below.
    dokum_ = nullptr;
    if (!okunur()) {
        uyari_ = aracDuzeltNotu();
        sonuc_ = aracUyari(uyari_);
    } else if (!uyari_.isEmpty()) {
        sonuc_ = aracUyari(uyari_);
    } else {
        dokum_ = new KarDokumPaneli(hesap(), alan(QStringLiteral("komisyon"))->deger().value_or(0));
        sonuc_ = dokum_;
    }
    // A name the widget already carries is kept; one without a name becomes "mp-sonuc".
    sonuc_->setObjectName(sonuc_->objectName().isEmpty() ? QStringLiteral("mp-sonuc") : sonuc_->objectName());
    sonucYeri_->addWidget(sonuc_);
}

void MpFiyatAraci::pazaryeriSec(const QString &anahtar) {
    // Counted up even for the empty and the manual choice, so that a fetch still under way for the
    // previous marketplace finds its number outdated and changes nothing.
    const quint64 nesil = ++secimNesli_;
    a_->pazaryeri->setDeger(anahtar);
    // The commission base belongs to the marketplace chosen before, so it goes back to "dahil"
    // until the new settings arrive.
    taban_ = QStringLiteral("dahil");
    uyari_.clear();
    if (anahtar.isEmpty() || anahtar == QLatin1String("_")) {
        bilgi_->clear();
        bilgi_->hide();
        ciz();
        return;
    }
    // Redraws at once with the values now in the fields; ayarlariGetir() redraws again after
    // loading the settings. The returned task is not kept, and the coroutine runs on without it.
    ciz();
    ayarlariGetir(anahtar, nesil);
}

// The key is taken by value because the caller's string may be gone when the coroutine resumes.
// After the wait, members are reached through ben alone, since the widget may have been deleted.
// Example: a fetch starts as number 1, the user picks another marketplace and secimNesli_ becomes
// 2; when the first data comes, 1 differs from 2 and it leaves without writing.
QCoro::Task<> MpFiyatAraci::ayarlariGetir(QString anahtar, quint64 nesil) {
    QPointer<MpFiyatAraci> ben(this);
    QPointer<AraclarVeriSaglayici> veri = veri_;
    AraclarVeri alinan = AraclarVeri::bos({});
    if (veri)
        alinan = co_await veri->bekle();
    // The tool was closed, or another marketplace chosen, while the data came.
    if (!ben || nesil != ben->secimNesli_)
        co_return;
    // The iterator points into alinan, which is a local copy and stays alive to the end, so p
    // remains valid below.
    const auto bulunan = alinan.pazaryerleri.constFind(anahtar);
    if (bulunan == alinan.pazaryerleri.constEnd()) {
        ben->bilgi_->setText(QStringLiteral("Bu pazaryeri için ayar bulunamadı, değerleri elle girin."));
        ben->bilgi_->show();
        co_return;
    }
    const AracPazaryeri &p = *bulunan;
    ben->taban_ = p.komisyonTabani;
    ben->alan(QStringLiteral("komisyon"))->setMetin(aracAlanMetni(p.komisyonOran));
    ben->alan(QStringLiteral("kargo"))->setMetin(aracAlanMetni(p.kargoTutari));
    // A rate of 0 is treated as not given: expense VAT then becomes 20 and, in the next statement,
    // withholding becomes 1, the values these fields start with. A stored 10 stays 10.
    ben->alan(QStringLiteral("giderKdv"))
        ->setMetin(aracAlanMetni(p.giderKdvOrani == 0 ? 20 : p.giderKdvOrani));
    ben->alan(QStringLiteral("stopaj"))->setMetin(aracAlanMetni(p.stopajOrani == 0 ? 1 : p.stopajOrani));
    QString metin = p.ayarVar ? QStringLiteral("Ayarlarınızdaki varsayılan değerler yüklendi.")
                              : QStringLiteral("Ayar kaydı yok — sistem varsayılanı kullanıldı.");
    if (p.komisyonTabani == QLatin1String("kdv_haric"))
        metin += QStringLiteral(" Komisyon oranı KDV hariçtir; KDV'si eklenerek kesilir.");
    ben->bilgi_->setText(metin);
    ben->bilgi_->show();
    // Needed because setMetin() does not report an edit; without it the breakdown would still show
    // the figures from before the settings were loaded.
    ben->ciz();
}

// Writes the break-even price into the sales field and redraws. If a field does not read or no
// such price exists, the sales price stays as it was; in the first case ciz() shows the correction
// note.
void MpFiyatAraci::minFiyat() {
    uyari_.clear();
    if (okunur())
        if (const KarSonuc s = hesap(); s.minFiyat)
            alan(QStringLiteral("satis"))
                ->setMetin(fiyatYukari(*s.minFiyat).replace(QLatin1Char('.'), QLatin1Char(',')));
    ciz();
}

// Finds the sales price for the typed margin. Empty input, unreadable input and an unreachable
// margin are handled in that order, and in none of them is the sales price touched. The target
// field does not redraw when edited, so a new target takes effect when this is run.
void MpFiyatAraci::hedefBul() {
    AracSayi *hedefAlani = alan(QStringLiteral("hedef"));
    const QString metin = hedefAlani->metin();
    // An empty target asks for nothing: the field is where it is typed, and no warning claims a
    // margin nobody asked for.
    if (metin.trimmed().isEmpty()) {
        uyari_.clear();
        hedefAlani->girdi()->alan()->setFocus();
        ciz();
        return;
    }
    const std::optional<double> marj = hedefAlani->deger();
    if (!marj || !okunur()) {
        uyari_ = aracDuzeltNotu();
        ciz();
        return;
    }
    // Here karHesapla gets the target as well. The redraw at the end calculates once more without
    // it, from the price just written, so the breakdown reflects the price as it stands in the
    // field.
    const KarSonuc s = hesap(*marj);
    if (!s.hedefFiyat) {
        // The margin is repeated as the user typed it, not reformatted from the number. The text
        // stays in uyari_ and is shown until an edit of another field, a new marketplace or one of
        // the buttons clears or replaces it.
        uyari_ = QStringLiteral("Bu komisyon oranıyla %") + metin.trimmed() +
                 QStringLiteral(
                     " marj matematiksel olarak mümkün değil (komisyon + hedef marj kârın tamamını yiyor).");
    } else {
        uyari_.clear();
        alan(QStringLiteral("satis"))
            ->setMetin(fiyatYukari(*s.hedefFiyat).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    ciz();
}

} // namespace tarvix::araclar
