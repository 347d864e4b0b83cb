/*
 * Builds the shared widgets of the finance screens: module header, note box, state card, amount
 * field and the band for uncertain writes. Failures reach the state card as exception pointers and
 * are read through FinHata, whose status and flags pick the card. Note boxes and the amount field
 * keep their own state and restyle or reformat themselves, while finBosalt clears a layout before
 * its content is built again.
 */
#include "app/ekranlar/finans/fin_kit.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_gorunur_tut.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The texts are UTF-8 literals. anahtar is compared and passed on as Latin-1, so it must stay
// plain ASCII, while etiket is decoded as UTF-8 and may hold Turkish letters.
struct Sekme {
    const char *anahtar;
    const char *etiket;
    const char *rota;
    char32_t simge;
};

// The order here is the order of the tabs, and the first entry is the fallback when a key matches
// none.
const Sekme kSekmeler[] = {
    {"kasa", "Kasa & Banka", "/kasa-banka", 0xf19c},
    {"masraf", "Masraflar", "/masraflar", 0xf543},
    {"cek", "Çek & Senet", "/cek-senet", 0xf53c},
};

struct NotRengi {
    QRgb zemin, kenar, yazi;
    char32_t simge;
};

NotRengi notRengi(FinNotTuru t) {
    using namespace Tema::Palet;
    // There is no default branch, so a compiler that checks enum switches can report a newly added
    // kind. bilgi leaves the switch and takes the blue colours below.
    switch (t) {
    case FinNotTuru::uyari:
        return {amber50, amber200, amber800, 0xf071};
    case FinNotTuru::tehlike:
        return {kirmizi50, kirmizi200, kirmizi700, 0xf06a};
    case FinNotTuru::bilgi:
        break;
    }
    return {mavi50, mavi200, mavi800, 0xf05a};
}

} // namespace

DpxModulBaslik *finModulBaslik(Kapsayici &oturum, const QString &seciliAnahtar, const QString &altBaslik,
                               QList<QWidget *> eylemler, QWidget *ust) {
    QList<DpxSekme> sekmeler;
    const Sekme *secili = &kSekmeler[0];
    for (const Sekme &s : kSekmeler) {
        sekmeler.append(modulSekmesi(s.anahtar, s.etiket, s.rota, s.simge));
        if (seciliAnahtar == QLatin1String(s.anahtar))
            secili = &s;
    }
    // The key of the tab found is passed, not seciliAnahtar, so with an unknown key the icon,
    // title and selected tab still agree on the first one.
    return new DpxModulBaslik(modulBaslikAyari(oturum, Ikon{secili->simge}, QString::fromUtf8(secili->etiket),
                                               altBaslik, std::move(sekmeler), QLatin1String(secili->anahtar),
                                               std::move(eylemler)),
                              ust);
}

FinNot::FinNot(QString metin, FinNotTuru tur, QStringList maddeler, Ikon simge, QWidget *ust)
    : QWidget(ust), tur_(tur), simge_(simge) {
    // A QWidget subclass does not paint a stylesheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("finNot"));
    auto *d = dpxYatayDuzen(this, 10, {12, 10, 12, 10});
    ikon_ = new QLabel(this);
    ikon_->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
    ikon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ikon_->setFixedWidth(16);
    metin_ = dpxDuzEtiket(QString(), this);
    metin_->setWordWrap(true);
    metin_->setFont(dpxYazi(12.2));
    d->addWidget(ikon_, 0, Qt::AlignTop);
    d->addWidget(metin_, 1);
    ayarla(metin, tur, maddeler);
}

// "Eksik" with the items "ad" and "tutar" becomes three lines: "Eksik", "• ad", "• tutar". An
// empty metin adds no blank first line. Visibility is left alone, so a hidden note must also be
// shown by its user.
void FinNot::ayarla(const QString &metin, FinNotTuru tur, const QStringList &maddeler) {
    tur_ = tur;
    QStringList satirlar;
    if (!metin.isEmpty())
        satirlar << metin;
    for (const QString &m : maddeler)
        satirlar << QStringLiteral("• ") + m;
    metin_->setText(satirlar.join(u'\n'));
    renkleriUygula();
}

// Returns the text as displayed, bullet lines included, not just the metin last given to ayarla.
QString FinNot::metin() const {
    return metin_->text();
}

void FinNot::renkleriUygula() {
    const NotRengi r = notRengi(tur_);
    setStyleSheet(QStringLiteral("#finNot { background: %1; border: 1px solid %2; border-radius: 10px; }")
                      .arg(Tema::stilRengi(r.zemin), Tema::stilRengi(r.kenar)));
    const QString yazi = QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(r.yazi));
    metin_->setStyleSheet(yazi);
    ikon_->setStyleSheet(yazi);
    // An icon given at construction stays through later changes of kind; otherwise the kind's own
    // icon is used. The length 1 is needed because a single char32_t has no terminator.
    ikon_->setText(QString::fromUcs4(simge_.bos() ? &r.simge : &simge_.kod, 1));
}

DpxParca finSatirDugmesi(Ikon simge, std::function<void()> eylem, QString ipucu, QRgb renk) {
    return DpxParca::dugme({.simge = simge,
                            .eylem = std::move(eylem),
                            .ipucu = std::move(ipucu),
                            .renk = QColor::fromRgba(renk),
                            .ic = {7, 4, 7, 4}});
}

FinNot *finGenelHataNotu(QWidget *ust) {
    auto *n = new FinNot(QString(), FinNotTuru::tehlike, {}, {}, ust);
    n->setObjectName(QStringLiteral("genelHata"));
    n->hide();
    return n;
}

// w must have a layout. takeAt hands the item over, hence the delete, but the widget remains a
// child of w until its deferred deletion, so without hide() it would still be visible beside its
// replacement. Only widgets placed directly in the layout are handled, not those inside a nested
// one.
void finBosalt(QWidget *w) {
    while (QLayoutItem *i = w->layout()->takeAt(0)) {
        if (i->widget()) {
            i->widget()->hide();
            i->widget()->deleteLater();
        }
        delete i;
    }
}

DpxDurumKarti *finDurumKarti(std::exception_ptr hata, std::function<void()> tekrar, const QString &redMetni,
                             QWidget *ust) {
    if (!hata)
        return DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart, ust);
    const FinHata h = FinHata::den(hata);
    QList<QWidget *> eylemler;
    // kod() is optional and an empty one differs from 403, so a failure without any status still
    // gets the retry button.
    if (tekrar && h.kod() != 403)
        eylemler << DpxDurumKarti::tekrarDeneDugmesi(std::move(tekrar));
    DpxDurumKarti::Ayar a;
    a.eylemler = eylemler;
    // Tested before sunucudaYok, so a 403 gets the lock card. A specific sentence from the server
    // is kept; only the standard refusal is replaced by the screen's redMetni.
    if (h.kod() == 403) {
        a.simge = Ikon{0xf023};
        a.baslik = QStringLiteral("Yetkiniz yok");
        a.metin = h.message() == ModulHatasi::kYetkiYok ? redMetni : h.message();
        a.ton = Tema::Palet::gri500;
    } else if (h.sunucudaYok()) {
        a.simge = Ikon{0xf233};
        a.metin = h.message();
        a.ton = Tema::Palet::gri500;
    } else {
        a.simge = Ikon{0xf06a};
        a.metin = h.message();
    }
    return new DpxDurumKarti(std::move(a), ust);
}

FinTutarAlani::FinTutarAlani(QString metin, bool eksiOlabilir, std::function<void(const QString &)> degisti,
                             QWidget *ust)
    : DpxGirdi({.metin = std::move(metin), .ipucu = QStringLiteral("0,00"), .degisti = degisti}, ust),
      degisti_(std::move(degisti)), eksi_(eksiOlabilir) {
    alan()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alan()->setFont(dpxYazi(14, QFont::Bold));
    // This limits characters, not form: "1,2.3" can be typed, and whether it is an amount is
    // decided by finTutarCoz when the field is left.
    alan()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(eksiOlabilir ? QStringLiteral("-?[0-9.,]*") : QStringLiteral("[0-9.,]*")),
        alan()));
    auto *simge = dpxDuzEtiket(QStringLiteral("₺"), alan());
    simge->setFont(dpxYazi(13, QFont::Bold));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    // Keeps the digits from running under the "₺" label, which lies inside the line edit at its
    // right end.
    alan()->setTextMargins(0, 0, 18, 0);
    auto *d = dpxYatayDuzen(alan(), -1, {0, 0, 4, 0});
    d->addStretch();
    d->addWidget(simge);
    alan()->installEventFilter(this);
}

DpxSayiSatiri *FinTutarAlani::satirKoy(DpxAlan *kutu) {
    satir_ = dpxSayiSatiriKoy(kutu, this, finTutarKurali(eksi_));
    return satir_;
}

// Has an effect only after satirKoy, and a unit given earlier is not remembered. satir_ is a
// QPointer, so it turns null if the line is destroyed with its box.
void FinTutarAlani::birimAyarla(const QString &birim) {
    if (satir_)
        satir_->kuralAyarla(finTutarKurali(eksi_, birim));
}

bool FinTutarAlani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == alan() && olay->type() == QEvent::FocusOut) {
        // Text that cannot be read stays as typed. "1250" becomes "1.250,00" and is reported
        // through degisti_; leaving the field again changes nothing, so there is no second report.
        if (const std::optional<double> t = finTutarCoz(alan()->text(), eksi_)) {
            const QString bicimli = finTutarAlanMetni(*t);
            if (bicimli != alan()->text()) {
                alan()->setText(bicimli);
                if (degisti_)
                    degisti_(bicimli);
            }
        }
    }
    return DpxGirdi::eventFilter(nesne, olay);
}

BelirsizBant *finBelirsizBant(std::function<void()> kaydedildi, std::function<void()> yeniden, QWidget *ust) {
    BelirsizBant::Ayar ayar;
    ayar.dugmeler = {{QStringLiteral("Kaydedilmiş"), QStringLiteral("kaydedilmis"), std::move(kaydedildi)},
                     {QStringLiteral("Kaydedilmemiş — aynı işlemle yeniden gönder"),
                      QStringLiteral("yenidenGonder"), std::move(yeniden), true}};
    return new BelirsizBant(std::move(ayar), ust);
}

// The added sentence says that the list was read again, but nothing here does that; the caller has
// to refresh it.
void finBandiGoster(BelirsizBant *bant, const QString &metin, bool mesgul) {
    bant->goster(metin.isEmpty()
                     ? QString()
                     : metin +
                           QStringLiteral(" Arkadaki liste yenilendi: kaydın orada olup olmadığına bakın."),
                 mesgul);
}

} // namespace tarvix
