#pragma once

// The product sales tab without a window: the month, the search and the order number applied
// 400 ms after the last keystroke (trimmed, only when they changed), "Temizle", the last good
// answer kept under a failing reload and dropped by a refusal, and the CSV of the products.

#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_son_deger.h"

#include <QObject>
#include <QTimer>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

class PzmUrunSatisDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kGecikmeMs = 400;

    PzmUrunSatisDenetleyici(Kapsayici &oturum, PzmKanal kanal, QObject *ust = nullptr);
    ~PzmUrunSatisDenetleyici() override;

    const PzmKanal &kanal() const { return kanal_; }
    const PzmUrunSatisAnahtari &anahtar() const { return anahtar_; }
    const std::optional<PzmUrunSatis> &son() const { return veri_.son(); }
    std::exception_ptr hata() const { return veri_.hata(); }
    bool yukleniyor() const { return veri_.yukleniyor(); }
    bool suzgecli() const { return !anahtar_.q.isEmpty() || !anahtar_.siparisNo.isEmpty(); }
    bool zamanlayiciBekliyor() const { return saat_.isActive(); }

    // _yazildi: either field changed; the texts are applied after the pause.
    void _yazildi(const QString &arama, const QString &siparisNo);
    void _temizle();
    void aySec(const QString &ay);
    void tekrarDene();

    // The month choice: the answer's months, the current month appended when missing.
    QList<std::pair<QString, QString>> aySecenekleri() const;
    QString guncelAy() const;
    QString eskiBaslik() const;
    QString eskiDetay() const;

Q_SIGNALS:
    void degisti();

private:
    void uygula();
    void izle();

    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmUrunSatisAnahtari anahtar_;
    QString yazilanArama_, yazilanNo_;
    QTimer saat_;
    PzmSonDeger<PzmUrunSatisAnahtari, PzmUrunSatis> veri_;
};

// The CSV: 20 columns, the first three text, the rest numbers.
QStringList pzmUrunSatisCsvBasliklari();
QString pzmUrunSatisCsv(const PzmUrunSatis &s);
QString pzmUrunSatisCsvAdi(const QString &kanal, const PzmUrunSatis &s);
// The cut band's text.
QString pzmUrunSatisKirpMetni(qint64 sinir);

} // namespace tarvix
