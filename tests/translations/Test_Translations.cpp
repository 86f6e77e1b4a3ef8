// The translations in translations/*.ts, and the model's one built into the programs.
#include "platform/Unit_Translation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

struct TMessage
{
  QString Context, Source, Translation;
};

// An element's text, with the control characters that a .ts file keeps as
// <byte value="x9"/> put back in their places.
QString TextOf(QXmlStreamReader& paXml)
{
  QString text;
  for (int depth = 1; depth > 0 && !paXml.atEnd();) {
    switch (paXml.readNext()) {
      case QXmlStreamReader::Characters: text += paXml.text(); break;
      case QXmlStreamReader::StartElement:
        ++depth;
        if (paXml.name() == u"byte")
          text += QChar(paXml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        break;
      case QXmlStreamReader::EndElement: --depth; break;
      default: break;
    }
  }
  return text;
}

std::vector<TMessage> MessagesOf(const QString& paFileName)
{
  QFile file(paFileName);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << paFileName.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == u"name")
      context = xml.readElementText();
    else if (xml.name() == u"message")
      messages.push_back({context, {}, {}});
    else if (xml.name() == u"source" && !messages.empty())
      messages.back().Source = TextOf(xml);
    else if (xml.name() == u"translation" && !messages.empty())
      messages.back().Translation = TextOf(xml);
  }
  EXPECT_FALSE(xml.hasError()) << paFileName.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

std::set<std::string> Arguments(const QString& paText)
{
  std::set<std::string> arguments;
  for (const auto& match : QRegularExpression("%[1-9]").globalMatch(paText))
    arguments.insert(match.captured().toStdString());
  return arguments;
}

// The line breaks a text starts and ends with: a usage text is printed as it stands.
std::pair<qsizetype, qsizetype> OuterLineBreaks(const QString& paText)
{
  qsizetype leading = 0, trailing = 0;
  while (leading < paText.size() && paText[leading] == '\n')
    ++leading;
  while (trailing < paText.size() - leading && paText[paText.size() - 1 - trailing] == '\n')
    ++trailing;
  return {leading, trailing};
}

}  // namespace

TEST(Translations, EachKeepsTheArgumentsAndOuterLineBreaksOfItsSource)
{
  const QDir folder(ROVEK_TRANSLATIONS_DIR);
  const QStringList files = folder.entryList({"*.ts"}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    const std::vector<TMessage> messages = MessagesOf(folder.filePath(file));
    EXPECT_FALSE(messages.empty()) << file.toStdString();
    for (const TMessage& message : messages) {
      const std::string where = (file + ": " + message.Context + ": " + message.Source).toStdString();
      EXPECT_EQ(Arguments(message.Translation), Arguments(message.Source)) << where;
      EXPECT_EQ(OuterLineBreaks(message.Translation), OuterLineBreaks(message.Source)) << where;
    }
  }
}

// The window, rovek-cli and the documents a user reads side by side say one thing one way.
TEST(Translations, EachCzechTextHasOneEnglishAcrossTheCatalogues)
{
  const QDir folder(ROVEK_TRANSLATIONS_DIR);
  std::map<QString, std::map<QString, QString>> englishOf;  // source -> translation -> where first
  for (const QString& file : folder.entryList({"*.ts"}, QDir::Files))
    for (const TMessage& message : MessagesOf(folder.filePath(file)))
      englishOf[message.Source].emplace(message.Translation, file + ": " + message.Context);
  EXPECT_GT(englishOf.size(), 100u);
  for (const auto& [source, translations] : englishOf) {
    std::string all;
    for (const auto& [translation, where] : translations)
      all += "\n  " + where.toStdString() + ": " + translation.toStdString();
    EXPECT_EQ(translations.size(), 1u) << source.toStdString() << all;
  }
}

// The table the build makes from the model's catalogue holds each of its translations whole,
// line breaks, quotes and semicolons as they stand, and nothing else.
TEST(Translations, TheModelsEnglishIsBuiltIntoThePrograms)
{
  const std::vector<TMessage> messages = MessagesOf(QDir(ROVEK_TRANSLATIONS_DIR).filePath("rovek_model_en.ts"));
  ASSERT_GT(messages.size(), 100u);
  std::size_t translated = 0;
  for (const TMessage& message : messages) {
    const TTranslatedText* text = FindEnglishText(message.Context.toStdString(), message.Source.toStdString());
    const std::string where = message.Context.toStdString() + ": " + message.Source.toStdString();
    if (message.Translation.isEmpty()) {  // unfinished: the Czech stays
      EXPECT_EQ(text, nullptr) << where;
      continue;
    }
    ++translated;
    ASSERT_NE(text, nullptr) << where;
    EXPECT_EQ(text->Translation, message.Translation.toStdString()) << where;
  }
  EXPECT_EQ(EnglishTexts().size(), translated);
  EXPECT_EQ(FindEnglishText("Route", "Text bez překladu"), nullptr);
  EXPECT_EQ(FindEnglishText("Train", "Žádná trasa"), nullptr);  // a text of another context
}

TEST(Translations, TheModelSpeaksEnglishThroughTheHookForEnglishOnly)
{
  const TTranslationHandler czech = SetTranslationHandler({});
  for (const char* language : {"cs", "de"}) {
    InstallModelTranslation(language);
    EXPECT_EQ(Translate("Route", "Žádná trasa"), "Žádná trasa") << language;
  }
  InstallModelTranslation("en");
  EXPECT_EQ(Translate("Route", "Žádná trasa"), "No route");
  EXPECT_EQ(FormatText(Translate("TextFile", "Soubor %1 nelze uložit: %2"), {"a.csv", "Disk full"}),
            "File a.csv cannot be saved: Disk full");
  EXPECT_EQ(Translate("Route", "Text bez překladu"), "Text bez překladu");
  SetTranslationHandler(czech);
}
