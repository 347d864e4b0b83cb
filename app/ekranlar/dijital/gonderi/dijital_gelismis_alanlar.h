#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

struct DjGonderiParametreleri;

// A post's Instagram-only settings: five texts and two switches, which of them apply to which
// content type ("post", "carousel", "reels", "story"), how many are filled, their checks, and the
// keys they add to the publish body. A text typed for one type stays when the type changes and
// comes back into use when the user returns to a type it applies to. degisti (the combined
// listener) follows the five texts; the switches only through the panel.
class DjGelismisAlanlar : public QObject {
    Q_OBJECT
public:
    enum Alan { altMetin, kisiEtiketleri, konumKimligi, kapakAdresi, ortakCalisanlar, kAlanSayisi };

    explicit DjGelismisAlanlar(QObject *ust = nullptr) : QObject(ust) {}

    const QString &metin(Alan a) const { return metinler_[a]; }
    void metinAyarla(Alan a, const QString &metin);
    bool akistaDaPaylas = true;
    bool hikayeOlarakDa = false;

    static bool altMetinVar(const QString &tur);
    static bool etiketVar(const QString &tur);
    static bool konumVar(const QString &tur);
    static bool reelsAlanlari(const QString &tur);
    // The user names of a comma-separated text: trimmed, leading "@"s dropped, empties dropped.
    static QStringList adlar(const QString &metin);
    // User-perceived characters.
    static int karakterSayisi(const QString &metin);

    int doluSayisi(const QString &tur) const;
    // The seven body keys in their order.
    Json govde(const QString &tur) const;
    std::optional<QString> dogrula(const QString &tur) const;
    void doldur(const DjGonderiParametreleri &p);
    void temizle();

Q_SIGNALS:
    void degisti();

private:
    std::array<QString, kAlanSayisi> metinler_;
};

// The input look of the module's text fields: dense, filled (pale grey-blue when read-only,
// else white), light grey rounded border, light blue while focused.
void djGirdiSusu(QPlainTextEdit *alan, const QString &ipucu, bool saltOkunur);

// A multi-line text input that refuses text beyond its limit (typed or pasted: cut at the
// limit), with a counter of user-perceived characters under it (amber at the limit).
class DjSinirliGirdi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString metin;
        int sinir = 1000;
        QString ipucu;
        int enAzSatir = 2;
        int enCokSatir = 5;
        bool saltOkunur = false;
        bool otomatikOdak = false;
        std::function<void(const QString &)> degisince;
    };
    explicit DjSinirliGirdi(Ayar ayar, QWidget *ust = nullptr);

    QPlainTextEdit *alan() const { return alan_; }
    QLabel *sayac() const { return sayac_; }
    QString metin() const;

private:
    void degisti();

    Ayar ayar_;
    QPlainTextEdit *alan_;
    QLabel *sayac_;
    bool kesiyor_ = false;
};

// The composer's collapsible panel of the advanced fields. It keeps no state of its own: the
// screen tells it the type, whether it is open and read-only (guncelle), and a header click asks
// the screen for the other open state. Its count pill follows every keystroke.
class DijitalGelismisAlanlarPaneli : public QWidget {
    Q_OBJECT
public:
    DijitalGelismisAlanlarPaneli(DjGelismisAlanlar *alanlar, std::function<void(bool)> acikDegisti,
                                 QWidget *ust = nullptr);

    void guncelle(const QString &tur, bool acik, bool saltOkunur);
    bool acik() const { return acik_; }
    QWidget *baslik() const { return baslik_; }
    QLabel *doluPili() const { return dolu_; }
    // The body's row captions as shown (tests).
    QStringList satirlar() const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void govdeyiKur();
    void piliGuncelle();

    DjGelismisAlanlar *alanlar_;
    std::function<void(bool)> acikDegisti_;
    QString tur_;
    bool acik_ = false;
    bool saltOkunur_ = false;
    bool kurulu_ = false;
    QWidget *baslik_;
    QLabel *dolu_;
    QLabel *ok_;
    QWidget *govde_ = nullptr;
    QVBoxLayout *dizi_;
};

} // namespace tarvix
