/*
 * Registers the HTML pages and update downloads of the site: the home and legal pages, the update
 * manifest with its installer, a probe image, public pages for catalogue records, and a local
 * checkout. The record routes share one page builder and differ in their SQL and label. The
 * checkout page reads the order from payments and shows a button while it is pending; that button
 * posts to the pay route, which hands the order to completePayment. The update key is loaded once,
 * during registration, and the manifest handler keeps its own copy.
 */
#include "json_writer.h"
#include "platform.h"
#include "update_signing.h"

#include <QBuffer>
#include <QImage>

namespace orvane::platform {

// Declared outside the unnamed namespace so that it links to a definition in another source file.
// The pay route reads false as an order that has nothing left to pay.
bool completePayment(Platform &p, const QString &order);

namespace {

// Escapes the angle brackets, the ampersand and the double quote, but not the single quote, so
// attributes built from it must stay in double quotes. A null value becomes an empty text.
QString esc(const QVariant &v) {
    return v.toString().toHtmlEscaped();
}

// Each row holds the last path segment, the title and the body. The body goes into the page as it
// stands, so it must be finished HTML with its own escaping.
const char *const kLegal[][3] = {
    {"terms", "Terms of Service",
     "<p>By using Orvane you agree to listen fairly, share links rather than files, and respect "
     "the creators whose AI artists make the catalogue.</p><p>Accounts are personal. We may "
     "suspend accounts that abuse the service.</p>"},
    {"privacy", "Privacy Policy",
     "<p>We keep your e-mail address, your library and your listening history to run the service. "
     "Passwords are stored only as salted hashes. We do not sell personal data.</p>"},
    {"distribution", "Distribution Agreement",
     "<p>Creators who release music through Launchpad grant Orvane the right to stream it. Every "
     "release is reviewed by moderation before it is published.</p>"},
};

// The public page of one record: a short, escaped summary with a link back to the site.
Response publicPage(Platform &p, const QString &sql, const QString &idText, const char *kind) {
    // The statement must have one placeholder, for the id, and select three columns in this order:
    // heading, line above the picture, image path. The last two may be null and are then left out
    // of the page. Without a row the answer is a 404 page.
    QSqlQuery q = p.db().exec(sql, {parseId(idText)});
    if (!q.next())
        return Response::html(
            htmlPage(QStringLiteral("Not found"), QStringLiteral("<h1>Not found</h1>")), 404);
    const QString title = q.value(0).toString();
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a title containing "%2" could be taken for a placeholder.
    QString body = QStringLiteral("<p>%1</p><h1>%2</h1>").arg(QLatin1String(kind), esc(title));
    if (!q.value(1).isNull())
        body += QStringLiteral("<p>%1</p>").arg(esc(q.value(1)));
    if (!q.value(2).isNull())
        body += QStringLiteral("<img src=\"/music-files/%1\" alt=\"\" width=\"320\">")
                    .arg(esc(q.value(2)));
    body += QStringLiteral("<p><a href=\"/\">Listen on Orvane</a></p>");
    return Response::html(htmlPage(title, body));
}

} // namespace

void registerSiteRoutes(Platform &p) {
    Router &r = p.router();

    r.add("GET", QStringLiteral("/"), Access::Public, [](Request &) {
        return Response::html(htmlPage(
            QStringLiteral("Orvane"),
            QStringLiteral("<h1>Orvane</h1><p>AI-made music, everywhere.</p><ul>"
                           "<li><a href=\"/legal/terms\">Terms</a></li>"
                           "<li><a href=\"/legal/privacy\">Privacy</a></li>"
                           "<li><a href=\"/legal/distribution\">Distribution</a></li></ul>")));
    });
    // The demo installer, signed when a key is at hand (scripts/demo makes one and builds the
    // client with its public key).
    const QString keyFile = p.settings().updateKeyFile.isEmpty()
                                ? p.settings().dataDir + QStringLiteral("/update-signing.key")
                                : p.settings().updateKeyFile;
    // Read once here, not per request: a key file that is replaced later has no effect until the
    // routes are registered again.
    const std::optional<QByteArray> updateKey = UpdateSigning::loadKey(keyFile);
    // Only a file named in the settings earns a warning. When the default file in the data
    // directory gives no key, the manifest simply goes out without a signature.
    if (!updateKey && !p.settings().updateKeyFile.isEmpty())
        qCWarning(lcPlatform).noquote() << keyFile << "is not an update signing key";
    r.add("GET", QStringLiteral("/download/version.json"), Access::Public,
          [&p, updateKey](Request &) {
              // A manifest from the settings is sent as it stands; no version, address or
              // signature is added to it.
              if (!p.settings().updateManifest.isEmpty())
                  return Response::json(p.settings().updateManifest);
              const QString version = p.settings().updateVersion;
              JsonWriter w;
              w.beginObject().field("version", version);
              w.field("url", p.baseUrl() + QStringLiteral("/download/orvane-setup.exe"));
              w.field("notes",
                      version == QLatin1String("1.0.6")
                          ? QStringLiteral("You have the latest version.")
                          : QStringLiteral("A demo update: its installer only says that it ran."));
              // The signature covers the bytes of demoInstaller(), the same call that fills the
              // installer route below. Both must keep using the same bytes, or a client that
              // checks the signature would refuse the download.
              if (updateKey)
                  w.field("signature", UpdateSigning::sign(*updateKey, demoInstaller()));
              w.endObject();
              return Response::json(w.take());
          });
    r.add("GET", QStringLiteral("/download/orvane-setup.exe"), Access::Public, [](Request &) {
        Response res;
        res.contentType = "application/octet-stream";
        res.body = demoInstaller();
        return res;
    });
    // The image that markup in catalogue texts points at (--fault-markup): a fetch means a
    // client rendered a service text as markup, so every one is logged.
    r.add("GET", QStringLiteral("/probe.png"), Access::Public, [](Request &req) {
        qCWarning(lcPlatform).noquote()
            << "probe.png fetched: a client rendered markup from a catalogue text (User-Agent:"
            << QString::fromLatin1(req.header("User-Agent")).left(120) + u')';
        // Drawn and encoded at the first request, then kept for the later ones: a plain magenta
        // square of 64 by 64 pixels.
        static const QByteArray png = [] {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(QColor(255, 0, 255));
            QByteArray out;
            QBuffer buffer(&out);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "png");
            return out;
        }();
        Response res;
        res.contentType = "image/png";
        res.body = png;
        // A cached copy would let a client show the image again without a request, and that use
        // would be missing from the log.
        res.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
        return res;
    });
    for (const auto &page : kLegal) {
        const QString title = QString::fromUtf8(page[1]);
        const QString text = QString::fromUtf8(page[2]);
        r.add("GET", QStringLiteral("/legal/") + QLatin1String(page[0]), Access::Public,
              [title, text](Request &) {
                  return Response::html(
                      htmlPage(title, QStringLiteral("<h1>%1</h1>%2").arg(title, text)));
              });
    }
    // A track that is not approved gives the same 404 as an unknown id. The left join keeps a
    // track whose artist row is missing; its name is then null and the line is dropped.
    r.add("GET", QStringLiteral("/track/{}"), Access::Public, [&p](Request &req) {
        return publicPage(p,
                          QStringLiteral("SELECT t.title, a.name, t.image FROM tracks t LEFT JOIN "
                                         "artists a ON a.id = t.artist_id WHERE t.id = ? AND "
                                         "t.moderation_status = 'APPROVED'"),
                          req.params[0], "Track");
    });
    r.add("GET", QStringLiteral("/album/{}"), Access::Public, [&p](Request &req) {
        return publicPage(
            p,
            QStringLiteral("SELECT al.title, a.name, al.image FROM albums al LEFT JOIN "
                           "artists a ON a.id = al.artist_id WHERE al.id = ? AND "
                           "al.moderation_status = 'APPROVED'"),
            req.params[0], "Album");
    });
    // Artists and bands have no join: their bio takes the place that the artist's name has on
    // track and album pages.
    r.add("GET", QStringLiteral("/artist/{}"), Access::Public, [&p](Request &req) {
        return publicPage(p,
                          QStringLiteral("SELECT name, bio, image FROM artists WHERE id = ? AND "
                                         "moderation_status = 'APPROVED'"),
                          req.params[0], "Artist");
    });
    r.add("GET", QStringLiteral("/band/{}"), Access::Public, [&p](Request &req) {
        return publicPage(p,
                          QStringLiteral("SELECT name, bio, image FROM bands WHERE id = ? AND "
                                         "moderation_status = 'APPROVED'"),
                          req.params[0], "Band");
    });

    // The local pay page: one button that completes the order.
    r.add("GET", QStringLiteral("/checkout/{}"), Access::Public, [&p](Request &req) {
        QSqlQuery q = p.db().exec(QStringLiteral("SELECT kind, target_code, amount_cents, status "
                                                 "FROM payments WHERE order_id = ?"),
                                  {req.params[0]});
        if (!q.next())
            return Response::html(
                htmlPage(QStringLiteral("Not found"), QStringLiteral("<h1>Unknown order</h1>")),
                404);
        // Amounts are kept in whole cents and divided only for display: 999 becomes "9.99" and 500
        // becomes "5.00".
        const QString amount = QString::number(q.value(2).toLongLong() / 100.0, 'f', 2);
        QString body = QStringLiteral("<h1>Checkout</h1><p>%1: %2</p><p>Amount: $%3</p>")
                           .arg(esc(q.value(0)), esc(q.value(1)), amount);
        // The button appears for pending orders alone; in other states the page names the stored
        // status instead.
        if (q.value(3).toString() == QLatin1String("pending"))
            body += QStringLiteral("<form method=\"post\" action=\"/checkout/%1/pay\">"
                                   "<button type=\"submit\">Pay $%2</button></form>")
                        .arg(esc(req.params[0]), amount);
        else
            body += QStringLiteral("<p>This order is %1.</p>").arg(esc(q.value(3)));
        return Response::html(htmlPage(QStringLiteral("Checkout"), body));
    });
    r.add("POST", QStringLiteral("/checkout/{}/pay"), Access::Public, [&p](Request &req) {
        // Checked first because completePayment answers only true or false: without this, an
        // unknown order would be reported as already settled.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM payments WHERE order_id = ?"),
                           {req.params[0]}))
            return Response::html(
                htmlPage(QStringLiteral("Not found"), QStringLiteral("<h1>Unknown order</h1>")),
                404);
        const bool paid = completePayment(p, req.params[0]);
        return Response::html(htmlPage(
            QStringLiteral("Payment"),
            paid ? QStringLiteral("<h1>Payment complete</h1><p>Return to Orvane and refresh the "
                                  "subscription page.</p>")
                 : QStringLiteral("<h1>Nothing to pay</h1><p>This order is already settled.</p>")));
    });
}

} // namespace orvane::platform
