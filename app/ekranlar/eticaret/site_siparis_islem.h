#pragma once

// The order action section under the detail panel's header: the status card (the store status,
// how the buyer is told, the member-cancel lock, cancel and restore), the notes card and the line
// card. The status and cancel writes go on the uncertain-write flow; notes and line changes carry
// a request id kept while their input is unchanged.

#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"
#include "app/ekranlar/eticaret/site_siparis_veri.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// Whether this sign-in may still write orders: false once the server refused "ecommerce.edit".
bool ssYazabilir(Kapsayici &oturum);

class SsIslemBolumu : public QWidget {
    Q_OBJECT
public:
    // degisti: the panel's reload of the detail and the month (status and cancel changes).
    SsIslemBolumu(Kapsayici &oturum, QString no, QList<SsKalem> kalemler, std::function<void()> degisti,
                  QWidget *ust = nullptr);
    ~SsIslemBolumu() override;

    // The status save's question: its title and bullets.
    struct Soru {
        QString baslik;
        QStringList maddeler;
    };
    static Soru durumSorusu(const SsIslem &islem, qint64 durum, bool sms, bool eposta, bool bildirim,
                            bool kilit);
    static Soru kalemSorusu(const SsIslem &islem, const QString &durum, std::optional<bool> kilit,
                            std::optional<qint64> kalemId);

private:
    void yenile();

    Kapsayici &oturum_;
    QString no_;
    QList<SsKalem> kalemler_;
    std::function<void()> degisti_;
    SsIslemSaglayici::Izleme izleme_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
    struct Durum;
    std::unique_ptr<Durum> d_;
};

} // namespace tarvix
