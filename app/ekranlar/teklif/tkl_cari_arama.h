#pragma once

#include "app/ekranlar/teklif/tkl_sihirbaz.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

class DpxGirdi;
class Kapsayici;
template <class T> class DpxOtomatik;

// The customer search of the quote screens (the wizard's customer, the list's customer filter):
// the kit's search-as-you-type field over the quote client's "/cari" search, 2 characters and a
// 280 ms pause, only the newest answer shown; a refused or failed search says so under the field.
class TklCariArama : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString metin{};
        QString ipucu{};
        std::function<void(const TeklifCariAdayi &)> secildi{};
        std::function<void(const QString &)> degisti{};
        bool saltOkunur = false;
    };

    TklCariArama(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);

    DpxGirdi *girdi() const;
    QString metin() const;
    void setMetin(const QString &metin);
    QString hataMetni() const;
    void hataAyarla(const QString &metin);
    // The failure's text under the field: 403 names the right, anything else its message.
    static QString hataYazisi(std::exception_ptr hata);

private:
    DpxOtomatik<TeklifCariAdayi> *alan_;
    QLabel *hata_;
};

} // namespace tarvix
