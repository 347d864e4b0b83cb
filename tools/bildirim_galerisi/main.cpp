// The notification window's gallery: the panel in a window of the popup's width, fed with sample
// payloads. With "--png-klasoru DIR" each state is drawn offscreen into DIR and the program exits;
// without it the five-card state stays open to try by hand.
#include "app/bildirim/bildirim_penceresi_durumu.h"
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/pencere/bildirim_paneli.h"
#include "app/bildirim/pencere/bildirim_paneli_denetleyici.h"
#include "app/bildirim/pencere/kart.h"
#include "app/core/tema.h"
#include "tests/destek/galeri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;

namespace {

// Builds one button of a card. The texts arrive as UTF-8 bytes because the labels contain Turkish
// letters. The id matters beyond the payload: pngYaz() finds the snooze button under the object
// name "eylem-" followed by it.
BildirimEylemi eylem(const char *id, const char *etiket, bool birincil = false) {
    return {QString::fromUtf8(id), QString::fromUtf8(etiket), birincil};
}

// The only sample with snooze choices and the only one marked as persistent. The samples are also
// spread in age, from now through 30 seconds, 4 minutes and 2 hours to 2 days, so the time label
// appears in its different forms.
ZelpaBildirim hatirlatma(const QDateTime &simdi) {
    ZelpaBildirim b;
    b.id = QStringLiteral("takvim:41");
    b.kaynak = QStringLiteral("takvim");
    b.tur = BildirimTuru::hatirlatma;
    b.baslik = QStringLiteral("Müşteri toplantısı");
    b.govde = QStringLiteral("15 dk önce · Bugün 14:30");
    b.alt = QStringLiteral("Konum: Merkez ofis — toplantı odası 2");
    b.zaman = simdi.addSecs(-4 * 60);
    b.kalici = true;
    b.eylemler = {eylem("er", "Ertele"), eylem("ok", "Okundu"), eylem("tm", "Tamamla", true)};
    b.ertelemeSecenekleri = {{5, QStringLiteral("5 dk")},
                             {10, QStringLiteral("10 dk")},
                             {30, QStringLiteral("30 dk")},
                             {60, QStringLiteral("1 saat")}};
    // Has to be one of the minute values in the list above; 10 is the second of them.
    b.varsayilanErteleme = 10;
    return b;
}

ZelpaBildirim siparis(const QDateTime &simdi) {
    ZelpaBildirim b;
    b.id = QStringLiteral("pazaryeri:grup");
    b.kaynak = QStringLiteral("pazaryeri");
    b.tur = BildirimTuru::siparis;
    b.baslik = QStringLiteral("3 yeni sipariş");
    b.govde = QStringLiteral("Trendyol #10293847, Hepsiburada #55120 ve 1 sipariş daha onay bekliyor.");
    b.alt = QStringLiteral("2 × Seramik kupa, 1 × Kahve değirmeni");
    b.zaman = simdi.addSecs(-2 * 3600);
    b.eylemler = {eylem("gor", "Siparişleri aç", true), eylem("sonra", "Sonra")};
    return b;
}

// The long title is there to show how a card copes with a heading that does not fit on one line.
ZelpaBildirim soru(const QDateTime &simdi) {
    ZelpaBildirim b;
    b.id = QStringLiteral("pazaryeri:soru:88");
    b.kaynak = QStringLiteral("pazaryeri");
    b.tur = BildirimTuru::soru;
    b.baslik = QStringLiteral("Ürün sorusu: Bu kupa bulaşık makinesinde yıkanabilir mi, rengi solar mı?");
    b.govde = QStringLiteral("Ayşe K. · Seramik kupa 350 ml");
    b.zaman = simdi;
    b.eylemler = {eylem("yanitla", "Yanıtla", true)};
    return b;
}

ZelpaBildirim etiket(const QDateTime &simdi) {
    ZelpaBildirim b;
    b.id = QStringLiteral("etiket:hata");
    b.kaynak = QStringLiteral("etiket");
    b.tur = BildirimTuru::etiket;
    b.baslik = QStringLiteral("Etiket yazdırılamadı");
    b.govde =
        QStringLiteral("Depo etiket yazıcısı yanıt vermiyor. Yazıcının açık ve bağlı olduğunu kontrol edin.");
    b.zaman = simdi.addDays(-2);
    b.eylemler = {eylem("tekrar", "Tekrar dene", true), eylem("ac", "Kuyruğu aç")};
    return b;
}

// Has no buttons at all, which shows the card's layout without an action row.
ZelpaBildirim bilgi(const QDateTime &simdi) {
    ZelpaBildirim b;
    b.id = QStringLiteral("tepsi:bilgi");
    b.kaynak = QStringLiteral("tepsi");
    b.tur = BildirimTuru::bilgi;
    b.baslik = QStringLiteral("Tarvix arka planda çalışıyor");
    b.govde = QStringLiteral("Pencereyi kapattığınızda bildirimler gelmeye devam eder.");
    b.zaman = simdi.addSecs(-30);
    return b;
}

// Packs cards into the JSON text that the controller accepts. The cards are numbered from 1 in
// list order. "fazla" is the number of further cards that are not in the list, so three cards with
// 2 make the five-card state.
QString yuk(QList<ZelpaBildirim> kartlar, int fazla) {
    Json liste = Json::array();
    qint64 sira = 1;
    for (ZelpaBildirim &k : kartlar)
        liste.push_back(k.copyWith(sira++).json());
    return QString::fromStdString(Json{{"kartlar", liste}, {"fazla", fazla}}.dump());
}

// The popup as the runner makes it: a window as wide as the panel, as high as it reports.
struct Pencere {
    // Members are destroyed in reverse order, so being declared first keeps the controller alive
    // until the window and the panel that points to it are gone.
    BildirimPaneliDenetleyici denetleyici; // outlives the window, as in the application
    QWidget kabuk;
    // Owned by kabuk as its child widget, so it is not deleted here.
    BildirimPaneli *panel;

    // The panel can take the addresses of the controller and the window because both are declared,
    // and therefore built, before it.
    Pencere() : panel(new BildirimPaneli(&denetleyici, &kabuk)) {
        temayiUygula(&kabuk);
        kabuk.setAutoFillBackground(true);
        // The palette is read after the theme has been applied, so only the window background
        // changes and the theme's other colours remain.
        QPalette p = kabuk.palette();
        p.setColor(QPalette::Window, Qt::white);
        kabuk.setPalette(p);
        auto *yerlesim = new QVBoxLayout(&kabuk);
        yerlesim->setContentsMargins(0, 0, 0, 0);
        yerlesim->addWidget(panel);
        // A starting height only; the first size report from the panel replaces it.
        kabuk.resize(BildirimPaneli::kGenislik, 140);
        // Connected before any payload is sent, so the first report is not missed. Fractional
        // sizes are rounded, and the height is kept at 1 or more so that an empty panel does not
        // ask for a window without height. The window is the context object, so the connection
        // ends with it.
        QObject::connect(&denetleyici, &BildirimPaneliDenetleyici::boyutHazir, &kabuk,
                         [this](double g, double y) { kabuk.resize(qRound(g), std::max(1, qRound(y))); });
        kabuk.show();
    }
    // Sends a payload and photographs the window after a wait. Without the wait the picture would
    // catch the cards in the middle of their entrance, at a height not yet settled.
    QImage ciz(const QString &durum) {
        denetleyici.durumAl(durum);
        test::olayBekle(450); // past the entrance
        return kabuk.grab().toImage();
    }
};

// Reports a failed write on stderr and returns false instead of stopping, so the caller can go on
// with the other pictures. QImage picks the format from the file name's ending.
bool kaydet(const QImage &resim, const QString &klasor, const QString &ad) {
    const QString yol = QDir(klasor).filePath(ad);
    if (!resim.save(yol)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(yol));
        return false;
    }
    return true;
}

// Pictures side by side on a grey ground, tops aligned.
QImage yanYana(const QList<QImage> &resimler) {
    // The gap is counted once at the left edge and once after each picture. Two pictures 100 wide
    // give 16 + 116 + 116 = 248, and the height is that of the tallest picture plus a gap above
    // and below.
    const int ara = 16;
    int genislik = ara;
    int yukseklik = 0;
    for (const QImage &r : resimler) {
        genislik += r.width() + ara;
        yukseklik = std::max(yukseklik, r.height());
    }
    QImage sonuc(genislik, yukseklik + 2 * ara, QImage::Format_ARGB32);
    sonuc.fill(QColor::fromRgba(Tema::Palet::gri200));
    QPainter ressam(&sonuc);
    int x = ara;
    for (const QImage &r : resimler) {
        ressam.drawImage(x, ara, r);
        x += r.width() + ara;
    }
    return sonuc;
}

// Draws every state into the folder and returns the exit code: 0 when all files were written, 1
// when any failed. Each state gets a fresh Pencere, so cards, animations and sizes of one do not
// carry over into the next.
int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    // Read once and shared by all samples, so their ages agree across the pictures however long
    // the drawing takes.
    const QDateTime simdi = QDateTime::currentDateTime();
    bool tamam = true;
    {
        Pencere p;
        // "&=" evaluates its right side even when tamam is already false, so one failed file does
        // not keep the later ones from being drawn.
        tamam &= kaydet(p.ciz(yuk({hatirlatma(simdi)}, 0)), klasor, QStringLiteral("bir_kart.png"));
    }
    {
        Pencere p;
        tamam &=
            kaydet(p.ciz(yuk({bilgi(simdi), siparis(simdi)}, 0)), klasor, QStringLiteral("iki_kart.png"));
    }
    {
        Pencere p;
        tamam &= kaydet(p.ciz(yuk({etiket(simdi), soru(simdi), hatirlatma(simdi)}, 2)), klasor,
                        QStringLiteral("bes_kart.png"));
    }
    {
        Pencere p;
        // The picture returned here is dropped. The call is needed to bring the card up and let
        // its entrance finish before the button is pressed.
        p.ciz(yuk({hatirlatma(simdi)}, 0));
        if (auto *er = p.panel->findChild<QAbstractButton *>(QStringLiteral("eylem-er")))
            er->click();
        // The click changes the card, so the panel gets time to lay itself out and report its new
        // height before the window is grabbed.
        test::olayBekle(100);
        tamam &= kaydet(p.kabuk.grab().toImage(), klasor, QStringLiteral("ertele_acik.png"));
    }
    {
        QList<QImage> turler;
        // Starts from the plain information card and sets the two optional fields that the other
        // samples leave alone, the upper line and the card's own colour.
        ZelpaBildirim ozelRenk = bilgi(simdi);
        ozelRenk.baslik = QStringLiteral("Kendi rengiyle bir kart");
        ozelRenk.ust = QStringLiteral("Destek yanıtı");
        ozelRenk.renk = 0xFFDB2777;
        for (const ZelpaBildirim &k :
             {hatirlatma(simdi), etiket(simdi), bilgi(simdi), siparis(simdi), soru(simdi), ozelRenk}) {
            // One window per card, because the sheet compares the kinds side by side and each
            // window shrinks to the height of its single card.
            Pencere p;
            turler << p.ciz(yuk({k}, 0));
        }
        tamam &= kaydet(yanYana(turler), klasor, QStringLiteral("turler.png"));
    }
    {
        // The marketplace alerts' own cards: one order, a group, and the could-not-open card.
        const auto uyari = [&simdi](qint64 id, const char *tur, const char *kod, const char *ref,
                                    const char *govde) {
            return PyBildirim::fromJson(
                Json{{"id", id},
                     {"type", tur},
                     {"title", std::string(tur) == "new_order" ? "Yeni sipariş: Trendyol" : ""},
                     {"body", govde},
                     {"marketplace_code", kod},
                     {"reference_id", ref},
                     {"created_at", simdi.toString(Qt::ISODate).toStdString()}});
        };
        // Mixes orders and questions from five marketplaces in one group. The questions carry no
        // reference number.
        const QList<PyBildirim> grup{
            uyari(41, "new_order", "trendyol", "10293847561", "Ayşe Y. · Seramik kupa seti · 349,90 ₺"),
            uyari(42, "new_question", "hepsiburada", "", "“Bu ürün 42 numara kalıp mı?” — Mehmet K."),
            uyari(43, "new_order", "n11", "N11-77120", "Zeynep A. · Deri cüzdan · 499,00 ₺"),
            uyari(44, "new_order", "pttavm", "PTT5512", "Emre Ş. · Çelik termos ×2 · 758,00 ₺"),
            uyari(45, "new_question", "pazarama", "", "“Kargo ne zaman çıkar?” — Elif Ç.")};
        Pencere p;
        tamam &=
            kaydet(p.ciz(yuk({pyAcilamadiKarti(simdi, QStringLiteral("/n11/siparisler")),
                              pyGrupKarti(grup, std::nullopt, simdi), pyKart(grup.first(), std::nullopt)},
                             0)),
                   klasor, QStringLiteral("pazaryeri.png"));
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QString klasor;
    // The arguments are read before the application object exists, because the platform plugin is
    // chosen when that object is built. The bound i + 1 < argc guarantees a value after the
    // option, so an option given last without a folder is ignored and the window opens. If it is
    // given twice, the later folder wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--png-klasoru"))
            klasor = QString::fromLocal8Bit(argv[i + 1]);
    }
    // Picture mode needs no display. A platform already set in the environment is kept, and the
    // interactive mode is left untouched.
    if (!klasor.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    if (!klasor.isEmpty())
        return pngYaz(klasor);
    const QDateTime simdi = QDateTime::currentDateTime();
    Pencere p;
    // The same payload as bes_kart.png, sent without waiting because exec() below runs the
    // entrance. The window is a local of main and stays alive until that loop ends.
    p.denetleyici.durumAl(yuk({etiket(simdi), soru(simdi), hatirlatma(simdi)}, 2));
    return QApplication::exec();
}
