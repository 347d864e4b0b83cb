#pragma once

#include "app/core/tema.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/kit/ikon.h"
#include "app/kabuk/genel_arama.h"

#include <QList>
#include <QObject>
#include <QRgb>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tarvix {

class Kapsayici;

// What a row of the palette shows at its left.
struct KomutIkonu {
    enum class Tur { svg, cip, glif, orb, urunGorseli };

    Tur tur = Tur::glif;
    QString svg{};                      // svg: the markup
    std::optional<QString> pazaryeri{}; // cip
    QString cipIkon{};                  // cip: the sub item's symbol name
    Ikon glif{};                        // glif
    QRgb renk = Tema::Palet::kul500;    // svg and glif
    qreal boyut = 15;                   // svg and glif
    std::optional<QUrl> gorsel{};       // urunGorseli (a found record's picture): none shows a box
};

// One row of the palette.
struct Komut {
    QString baslik;
    QString altBaslik;
    KomutIkonu ikon;
    QString grup; // "EKRANLAR", "KOMUTLAR", "ÜRÜNLER", "CARİLER", "FATURALAR" or "SİPARİŞLER"
    std::function<void()> eylem;
    QString aramaAnahtari; // folded title, a blank and the subtitle
    QString baslikNormal;  // folded title

    Komut(QString baslik, QString altBaslik, KomutIkonu ikon, QString grup, std::function<void()> eylem);
};

// The state of the top bar's search field, which is at once the command palette and the global
// search: the text, the focus, the highlighted row, and the records the modules' palette sources
// and the server found for the last query. The rows are computed from it on demand, from the
// current menu.
//
// A query of two characters or more is searched 300 ms after the last change, on the server
// ("/arama") and in every module's palette source at the same time; results are kept only while
// the text still equals the query they were found for, so a late answer for an older text is
// dropped.
class AramaState : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBekleme{300};
    static constexpr int kEnAzSorgu = 2;
    static constexpr int kBosListeEkrani = 6;
    static constexpr int kEnFazlaEkran = 12;
    static constexpr int kSonucluEkran = 5;

    explicit AramaState(Kapsayici &kapsayici, QObject *ust = nullptr);
    ~AramaState() override;

    const QString &metin() const { return metin_; }
    bool odakta() const { return odak_; }
    int vurgulu() const { return vurgulu_; }
    bool araniyor() const { return araniyor_; }
    const QString &gosterilenSorgu() const { return gosterilenSorgu_; }
    // What the modules' palette sources found, in the order of the module list.
    QList<PaletSatiri> kayitlar() const;
    const QList<AramaSonucu> &sunucuSonuclari() const { return sunucu_; }

    // The field's text changed (typing, or the field set from here).
    void metinDegisti(const QString &metin);
    void odakAyarla(bool odak);
    void vurguAyarla(int indeks);

    // The rows of the list; empty without the focus.
    QList<Komut> sonuclar() const;
    // Every screen of the menu, the help entry and the fixed commands.
    QList<Komut> komutlar() const;

    // A key pressed in the field: true when it is one of the palette's keys (Down, Up, Enter,
    // Escape), which do not reach the text.
    bool tusIsle(int tus);
    // Runs a row: empties the field, gives up the focus, then does the row's action.
    void calistir(const Komut &komut);
    void calistir(int indeks);

    // Shorter pauses for tests.
    void beklemeAyarla(std::chrono::milliseconds sure) { bekleme_.setInterval(sure); }
    // How a found record's row opens it (the field gives the source a window).
    using KayitAcici = std::function<void(const PaletKaynagi &kaynak, qint64 id)>;
    void kayitAciciAyarla(KayitAcici acici) { kayitAcici_ = std::move(acici); }

Q_SIGNALS:
    void degisti();
    // The text was set from here: the field takes it.
    void metinAyarlandi(const QString &metin);
    // The field gives up the keyboard focus.
    void odakBirakildi();

private:
    QList<Komut> kayitKomutlari() const;
    QList<Komut> digerKomutlari() const;
    bool sonucGosterilir() const;
    void metniBosalt();
    QCoro::Task<> ara(QString q);

    Kapsayici &kapsayici_;
    QString metin_;
    QString sonGorulen_;
    bool odak_ = false;
    int vurgulu_ = 0;
    // Per palette source of the module list, what it found.
    std::vector<std::pair<const PaletKaynagi *, QList<PaletSatiri>>> kayitlar_;
    QList<AramaSonucu> sunucu_;
    QString gosterilenSorgu_;
    bool araniyor_ = false;
    QTimer bekleme_;
    QString bekleyenSorgu_;
    KayitAcici kayitAcici_;
};

} // namespace tarvix
