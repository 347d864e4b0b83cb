#pragma once

// How the invoice screens move between each other and to the web panel.

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;

// The detail opened last and the route that opened it; none until the first. Never cleared: a
// later fatDetayaGit replaces it. Per session.
class FatDonus : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit FatDonus(Kapsayici &) {}
    FatDonus() = default;

    using Deger = std::pair<qint64, QString>; // invoice id, return route
    const std::optional<Deger> &deger() const { return deger_; }
    void ayarla(qint64 id, const QString &donus);

Q_SIGNALS:
    void degisti();

private:
    std::optional<Deger> deger_;
};

FatDonus &fatDonusProvider(Kapsayici &kapsayici);

// "/faturalar/detay?id=" and the id: the desktop's route of the detail and the web panel's page
// of the invoice.
QString fatWebDetayYolu(qint64 id);

// Remembers (id, donus) and opens the invoice's detail.
void fatDetayaGit(Kapsayici &kapsayici, qint64 id, const QString &donus);

// Opens a web-panel path in the browser. Only a path that begins with "/" opens (the panel's
// host is kept); anything else (a whole address, "javascript:", an empty text) opens nothing.
// True when it was handed to the browser.
bool fatWebdeAc(const QString &yol);

} // namespace tarvix
